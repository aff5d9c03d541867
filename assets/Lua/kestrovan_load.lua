-- The scenarios, numbered from 1 in this order. A country that a scenario does not list starts untested and empty.

scenario { prestige = 6, funding = 9, countries = {
    { name = "United States", posture = "hard" },
    { name = "Israel", posture = "hard" },
    { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 4 },
    { name = "Pakistan", governance = "poor", alignment = "neutral" },
    { name = "Somalia", governance = "poor", alignment = "neutral" },
    { name = "Sudan", governance = "poor", alignment = "adversary" },
    { name = "Iraq", governance = "poor", alignment = "adversary" },
    { name = "Iran", governance = "fair", alignment = "adversary" },
    { name = "Gulf States", governance = "fair", alignment = "ally", troops = 2 },
    { name = "Saudi Arabia", governance = "fair", alignment = "neutral", troops = 1 },
    { name = "Jordan", governance = "fair", alignment = "ally" },
} }

scenario { prestige = 8, funding = 6, countries = {
    { name = "United States", posture = "soft" },
    { name = "France", posture = "soft" },
    { name = "Germany", posture = "soft" },
    { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 2 },
    { name = "Yemen", governance = "poor", alignment = "neutral", cells = 1 },
    { name = "Libya", governance = "poor", alignment = "adversary" },
    { name = "Egypt", governance = "fair", alignment = "ally" },
    { name = "Turkey", governance = "fair", alignment = "ally", troops = 1 },
    { name = "Morocco", governance = "fair", alignment = "neutral" },
    { name = "Spain", cells = 1 },
} }

scenario { prestige = 7, funding = 5, countries = {
    { name = "United States", posture = "hard" },
    { name = "United Kingdom", posture = "hard" },
    { name = "Afghanistan", governance = "poor", alignment = "ally", troops = 4, cells = 1 },
    { name = "Pakistan", governance = "poor", alignment = "neutral", cells = 2 },
    { name = "Central Asia", governance = "poor", alignment = "ally", troops = 1 },
    { name = "Somalia", governance = "islamist", alignment = "adversary", cells = 1 },
    { name = "Gulf States", governance = "good", alignment = "ally", troops = 1 },
    { name = "Indonesia/Malaysia", governance = "fair", alignment = "neutral" },
} }

scenario { prestige = 4, funding = 8, countries = {
    { name = "United States", posture = "hard" },
    { name = "France", posture = "soft" },
    { name = "Russia", posture = "soft" },
    { name = "Iraq", governance = "poor", alignment = "ally", troops = 4, cells = 2 },
    { name = "Afghanistan", governance = "poor", alignment = "ally", troops = 1, cells = 1 },
    { name = "Iran", governance = "poor", alignment = "adversary", cells = 1 },
    { name = "Syria", governance = "poor", alignment = "adversary" },
    { name = "Indonesia/Malaysia", governance = "fair", alignment = "neutral", cells = 1 },
    { name = "Gulf States", governance = "fair", alignment = "ally" },
    { name = "Turkey", governance = "fair", alignment = "ally" },
    { name = "Philippines", cells = 1 },
} }
