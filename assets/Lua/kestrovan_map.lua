-- The countries. Their names are those of the board's country objects. A border is listed on one of its sides only.

country { name = "United States", region = "Americas", governance = "good",
          borders = { "Canada", "United Kingdom", "Philippines" } }
country { name = "Canada", region = "Americas", governance = "good", borders = { "Scandinavia", "France" } }

country { name = "United Kingdom", region = "Europe", governance = "good",
          borders = { "France", "Benelux", "Scandinavia" } }
country { name = "Scandinavia", region = "Europe", governance = "good", schengen = true,
          borders = { "Germany", "Russia" } }
country { name = "Benelux", region = "Europe", governance = "good", schengen = true, borders = { "Germany", "France" } }
country { name = "Germany", region = "Europe", governance = "good", schengen = true,
          borders = { "France", "Eastern Europe", "Italy" } }
country { name = "France", region = "Europe", governance = "good", schengen = true,
          borders = { "Spain", "Italy", "Algeria/Tunisia" } }
country { name = "Spain", region = "Europe", governance = "good", schengen = true, borders = { "Morocco" } }
country { name = "Italy", region = "Europe", governance = "fair", schengen = true, borders = { "Serbia", "Libya" } }
country { name = "Eastern Europe", region = "Europe", governance = "fair", schengen = true,
          borders = { "Serbia", "Russia" } }
country { name = "Serbia", region = "Europe", governance = "fair", borders = { "Turkey" } }
country { name = "Russia", region = "Europe", governance = "fair", borders = { "Caucasus", "Central Asia", "China" } }
country { name = "Caucasus", region = "Europe", governance = "poor", borders = { "Turkey", "Iran" } }

country { name = "Morocco", region = "Africa", religion = "muslim", resources = 1, borders = { "Algeria/Tunisia" } }
country { name = "Algeria/Tunisia", region = "Africa", religion = "muslim", resources = 2, borders = { "Libya" } }
country { name = "Libya", region = "Africa", religion = "muslim", resources = 2, borders = { "Egypt", "Sudan" } }
country { name = "Egypt", region = "Africa", religion = "muslim", resources = 2,
          borders = { "Sudan", "Israel", "Jordan" } }
country { name = "Sudan", region = "Africa", religion = "muslim", resources = 1,
          borders = { "Kenya/Tanzania", "Saudi Arabia" } }
country { name = "Somalia", region = "Africa", religion = "muslim", resources = 1,
          borders = { "Kenya/Tanzania", "Yemen" } }
country { name = "Kenya/Tanzania", region = "Africa", governance = "fair" }

country { name = "Turkey", region = "Levant", religion = "muslim", resources = 3,
          borders = { "Syria", "Iraq", "Iran" } }
country { name = "Syria", region = "Levant", religion = "mixed", resources = 1,
          borders = { "Lebanon", "Jordan", "Iraq" } }
country { name = "Lebanon", region = "Levant", religion = "mixed", resources = 1, borders = { "Israel" } }
country { name = "Israel", region = "Levant", governance = "good", borders = { "Jordan" } }
country { name = "Jordan", region = "Levant", religion = "muslim", resources = 1, borders = { "Iraq", "Saudi Arabia" } }

country { name = "Iraq", region = "Gulf", religion = "mixed", resources = 2,
          borders = { "Iran", "Saudi Arabia", "Gulf States" } }
country { name = "Iran", region = "Gulf", religion = "mixed", resources = 3,
          borders = { "Gulf States", "Central Asia", "Afghanistan", "Pakistan" } }
country { name = "Saudi Arabia", region = "Gulf", religion = "muslim", resources = 3,
          borders = { "Gulf States", "Yemen" } }
country { name = "Gulf States", region = "Gulf", religion = "mixed", resources = 2 }
country { name = "Yemen", region = "Gulf", religion = "mixed", resources = 1 }

country { name = "Central Asia", region = "Asia", religion = "muslim", resources = 1,
          borders = { "Afghanistan", "China" } }
country { name = "Afghanistan", region = "Asia", religion = "muslim", resources = 1, borders = { "Pakistan" } }
country { name = "Pakistan", region = "Asia", religion = "muslim", resources = 3, borders = { "India", "China" } }
country { name = "India", region = "Asia", governance = "fair", borders = { "Thailand", "Indonesia/Malaysia" } }
country { name = "China", region = "Asia", governance = "fair", borders = { "Thailand", "Philippines" } }
country { name = "Thailand", region = "Asia", governance = "fair", borders = { "Indonesia/Malaysia", "Philippines" } }
country { name = "Indonesia/Malaysia", region = "Asia", religion = "muslim", resources = 2,
          borders = { "Philippines" } }
country { name = "Philippines", region = "Asia", governance = "poor" }
