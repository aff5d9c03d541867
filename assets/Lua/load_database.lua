-- The names that are looked up, and the tokens of the stand-in's game. The format is told in standin/README.md.

names { jihadist = "Jihadist", us = "USA", troop_track = "Troop Track", homeland = "United States" }

tokens { kind = "cell", count = 15 }
tokens { kind = "troop", count = 15 }
tokens { kind = "cadre", count = 8 }
tokens { kind = "relief", count = 6 }

-- A plot of value 4 is a weapon of mass destruction.
tokens { kind = "plot", count = 3, value = 1 }
tokens { kind = "plot", count = 3, value = 2 }
tokens { kind = "plot", count = 2, value = 3 }
tokens { kind = "plot", count = 2, value = 4, box = "arsenal" }
tokens { kind = "plot", count = 2, value = 4, box = "black market" }
