-- The deck. The tutorials name cards by their ids, so an id never changes. The effects are told in standin/README.md.

-- US events.
card { id = 101, name = "Quiet Channels", side = "us", ops = 1, sound = "voices",
       where = { "non-muslim" }, event = { posture = 1 } }
card { id = 102, name = "Harbour Watch", side = "us", ops = 1, sound = "radio",
       where = { "anywhere" }, event = { foil_plot = 1 } }
card { id = 103, name = "Night Flight", side = "us", ops = 1, sound = "engine",
       where = { "anywhere" }, event = { expose_cells = 3 } }
card { id = 104, name = "Frozen Ledgers", side = "us", ops = 1, sound = "coins",
       fate = "removed", marker = 21, event = { funding = -1 } }
card { id = 105, name = "Grain Convoy", side = "us", ops = 2, sound = "engine",
       where = { "Africa" }, event = { governance = 1, relief = 1 } }
card { id = 106, name = "New Schools", side = "us", ops = 2, sound = "voices",
       where = { "muslim" }, event = { governance = 1 } }
card { id = 107, name = "Border Scanners", side = "us", ops = 1, sound = "radio",
       fate = "removed", marker = 20, event = { prestige = 1 } }
card { id = 108, name = "Emergency Statute", side = "us", ops = 2, sound = "voices",
       fate = "removed", marker = 32, event = { funding = -1 } }
card { id = 109, name = "Forward Base", side = "us", ops = 2, sound = "engine",
       where = { "Gulf", "Levant" }, event = { troops = 2, alignment = 1 } }
card { id = 110, name = "Turned Courier", side = "us", ops = 2, sound = "radio", event = { seize = 1 } }
card { id = 111, name = "Lost Notebook", side = "us", ops = 1, sound = "radio", event = { discard = 1 } }
card { id = 112, name = "Donor Conference", side = "us", ops = 3, sound = "coins",
       where = { "muslim" }, min_prestige = 5, event = { governance = 2 } }
card { id = 113, name = "Joint Patrols", side = "us", ops = 2, sound = "engine",
       where = { "anywhere" }, event = { remove_cells = 1 } }
card { id = 114, name = "Travel Warning", side = "us", ops = 1, sound = "radio",
       fate = "lapsing", marker = 30, event = { prestige = 1 } }
card { id = 115, name = "Trade Mission", side = "us", ops = 3, sound = "coins",
       where = { "Gulf", "Asia" }, event = { alignment = 1, governance = 1 } }
card { id = 116, name = "Honest Count", side = "us", ops = 2, sound = "voices",
       where = { "muslim" }, blocked_by = 161, event = { governance = 1, prestige = 1 } }
card { id = 117, name = "Homecoming Parade", side = "us", ops = 2, sound = "voices", event = { mission = 1, prestige = 2 } }
card { id = 118, name = "Relief Column", side = "us", ops = 3, sound = "engine",
       where = { "muslim" }, with = "cells", event = { troops = 3, governance = 1 } }
card { id = 119, name = "Desert Wells", side = "us", ops = 1, sound = "voices",
       where = { "Africa", "Levant" }, event = { governance = 1 } }
card { id = 120, name = "Captured Files", side = "us", ops = 2, sound = "radio", needs = 107, event = { draw = 2 } }
card { id = 121, name = "Village Councils", side = "us", ops = 2, sound = "voices",
       where = { "muslim" }, with = "troops", event = { governance = 1, relief = 1 } }
card { id = 123, name = "Amnesty Offer", side = "us", ops = 2, sound = "voices",
       where = { "muslim" }, blocked_by = 157, event = { remove_cells = 2 } }
card { id = 124, name = "Courts Reopened", side = "us", ops = 3, sound = "voices",
       where = { "muslim" }, event = { governance = 1, alignment = 1 } }
card { id = 125, name = "Audit Trail", side = "us", ops = 1, sound = "coins", needs = 104, event = { funding = -2 } }
card { id = 126, name = "Island Sweep", side = "us", ops = 2, sound = "engine",
       needs = 157, event = { cancel = 157, prestige = 1 } }
card { id = 129, name = "Capital Tour", side = "us", ops = 2, sound = "voices", event = { test_postures = 3 } }
card { id = 139, name = "Airlift", side = "us", ops = 3, sound = "engine",
       where = { "muslim" }, event = { troops = 4 } }
card { id = 142, name = "Power Restored", side = "us", ops = 3, sound = "coins",
       where = { "Asia", "Levant" }, event = { governance = 1 } }
card { id = 148, name = "Tharnveil", side = "us", ops = 2, sound = "radio",
       where = { "Europe", "Africa" }, event = { expose_cells = 2, remove_cells = 1 } }
card { id = 204, name = "Frontier Rangers", side = "us", ops = 2, sound = "engine",
       where = { "Pakistan", "Yemen" }, with = "cells", event = { remove_cells = 1, relief = 1 } }
card { id = 206, name = "Mountain Raid", side = "us", ops = 3, sound = "engine",
       where = { "muslim" }, event = { remove_cells = 2 } }

-- Jihadist events.
card { id = 122, name = "Back-room Meetings", side = "jihadist", ops = 2, sound = "voices",
       where = { "anywhere" }, event = { cells = 1 } }
card { id = 128, name = "Rented Garage", side = "jihadist", ops = 3, sound = "blast",
       where = { "anywhere" }, with = "cells", event = { plot = 3 } }
card { id = 135, name = "Training Camp", side = "jihadist", ops = 3, sound = "voices",
       where = { "muslim" }, min_funding = 3, event = { cells = 2, governance = -1 } }
card { id = 151, name = "Forged Papers", side = "jihadist", ops = 1, sound = "engine",
       where = { "anywhere" }, blocked_by = 107, event = { move_cell = 1 } }
card { id = 152, name = "Cash Couriers", side = "jihadist", ops = 1, sound = "coins",
       blocked_by = 104, event = { funding = 2 } }
card { id = 153, name = "Bread Riots", side = "jihadist", ops = 2, sound = "voices",
       where = { "Africa", "Levant" }, event = { governance = -1 } }
card { id = 154, name = "Bought Officials", side = "jihadist", ops = 2, sound = "coins",
       where = { "muslim" }, event = { governance = -1 } }
card { id = 155, name = "Student Visa", side = "jihadist", ops = 2, sound = "engine",
       where = { "Americas", "Europe" }, blocked_by = 108, event = { cells = 1, plot = 4 } }
card { id = 156, name = "Pamphlets", side = "jihadist", ops = 1, sound = "voices",
       where = { "muslim" }, event = { covert_action = 1, alignment = -1 } }
card { id = 157, name = "Velmora", side = "jihadist", ops = 2, sound = "radio",
       where = { "Philippines" }, fate = "removed", marker = 10, event = { cells = 1 } }
card { id = 158, name = "Unguarded Depot", side = "jihadist", ops = 2, sound = "engine",
       fate = "removed", marker = 11, event = { open_arsenal = 1, funding = 1 } }
card { id = 159, name = "Missing Crate", side = "jihadist", ops = 3, sound = "engine",
       fate = "removed", min_funding = 4, event = { smuggle_wmd = 1 } }
card { id = 160, name = "Mole in the Ministry", side = "jihadist", ops = 1, sound = "radio", event = { leak = 1 } }
card { id = 161, name = "Climate of Fear", side = "jihadist", ops = 1, sound = "voices",
       fate = "lapsing", marker = 25, event = { prestige = -1 } }
card { id = 162, name = "Long Crossing", side = "jihadist", ops = 2, sound = "engine",
       where = { "Philippines", "United States" }, blocked_by = 114, event = { cells = 1, move_cell = 1 } }
card { id = 163, name = "Bad Press", side = "jihadist", ops = 1, sound = "voices", event = { prestige = -1 } }
card { id = 164, name = "Ambushed Convoy", side = "jihadist", ops = 2, sound = "blast",
       where = { "muslim" }, with = "troops", event = { withdraw_troops = 2, prestige = -1 } }
card { id = 165, name = "Palace Intrigue", side = "jihadist", ops = 3, sound = "voices",
       where = { "muslim" }, with = "cells", event = { governance = -2 } }
card { id = 166, name = "False Trail", side = "jihadist", ops = 1, sound = "radio", event = { discard = 1 } }
card { id = 167, name = "Market Day", side = "jihadist", ops = 2, sound = "blast",
       where = { "muslim" }, event = { cells = 1, plot = 2 } }
card { id = 168, name = "Statute Struck Down", side = "jihadist", ops = 2, sound = "voices",
       needs = 108, event = { cancel = 108 } }
card { id = 172, name = "Hill Muster", side = "jihadist", ops = 2, sound = "voices",
       where = { "Afghanistan" }, event = { active_cells = 3 } }
card { id = 175, name = "Shell Charities", side = "jihadist", ops = 2, sound = "coins",
       event = { funding = 1, prestige = -1 } }
card { id = 178, name = "Provincial Revolt", side = "jihadist", ops = 3, sound = "blast",
       where = { "muslim" }, event = { active_cells = 1, governance = -1 } }
card { id = 185, name = "Prison Break", side = "jihadist", ops = 3, sound = "blast",
       where = { "Gulf", "Asia" }, event = { cells = 2, governance = -1 } }
card { id = 192, name = "Ozmirel", side = "jihadist", ops = 2, sound = "blast",
       where = { "muslim" }, needs = 158, event = { cells = 1, plot = 4 } }
card { id = 195, name = "Smugglers' Road", side = "jihadist", ops = 3, sound = "engine",
       where = { "anywhere" }, event = { move_cell = 1, funding = 1 } }
card { id = 200, name = "Safe House", side = "jihadist", ops = 1, sound = "voices",
       where = { "Europe", "Africa" }, event = { cells = 1 } }
card { id = 214, name = "Empty Treasury", side = "jihadist", ops = 3, sound = "coins",
       where = { "muslim" }, event = { governance = -1, alignment = -1 } }

-- Events that either side may play, and those that happen whoever plays the card.
card { id = 201, name = "Old Contacts", side = "neutral", ops = 1, sound = "radio", event = { draw = 1 } }
card { id = 202, name = "Peace March", side = "neutral", ops = 2, sound = "voices",
       where = { "non-muslim" }, event = { posture = -1 } }
card { id = 203, name = "War Drums", side = "neutral", ops = 2, sound = "voices",
       where = { "non-muslim" }, event = { posture = 1 } }
card { id = 205, name = "Double Agent", side = "neutral", ops = 1, sound = "radio", event = { seize = 1 } }
card { id = 207, name = "News Blackout", side = "neutral", ops = 2, sound = "radio",
       fate = "lapsing", marker = 28, event = { discard = 1 } }
card { id = 208, name = "Open Archives", side = "neutral", ops = 2, sound = "radio",
       fate = "removed", marker = 15, event = { draw = 2 } }
card { id = 209, name = "Midterm Swing", side = "automatic", ops = 2, sound = "voices",
       where = { "United States" }, event = { posture = -1 } }
card { id = 210, name = "Rally Round the Flag", side = "automatic", ops = 2, sound = "voices",
       where = { "United States" }, event = { posture = 1, prestige = 1 } }
card { id = 211, name = "Oil Boom", side = "automatic", ops = 3, sound = "coins", event = { funding = 1 } }
card { id = 212, name = "Long Drought", side = "automatic", ops = 1, sound = "voices",
       where = { "Sudan" }, event = { governance = -1 } }
card { id = 213, name = "Good Harvest", side = "automatic", ops = 1, sound = "voices",
       where = { "Morocco" }, event = { governance = 1 } }
