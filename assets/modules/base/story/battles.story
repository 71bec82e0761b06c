# What is said before a fight.

= battle_snow_toll BATTLE snow
title: The Toll Gate
portrait: portrait_soldier
"A penny a head," says the Rimeholt sergeant. Some of your troops are carrying spares, and negotiations break down.
battle: random

= battle_snow_tracks BATTLE snow
title: Fresh Tracks
portrait: portrait_soldier
Your scouts have followed fresh tracks for two days. They were your own. The militia who have been following you both are very tired and very cross.
battle: random

= battle_snow_soup BATTLE snow
title: Soup Time
portrait: portrait_soldier
You reach the garrison just as dinner is served. They might have forgiven the invasion.
battle: random

= battle_snow_snowmen BATTLE snow
title: Suspicious Scarecrows
portrait: portrait_peasant
Forty scarecrows stand beside the road in perfect ranks. One of them sneezes.
battle: random

= battle_snow_beacon BATTLE snow
title: The Beacon
portrait: portrait_lamplighter
A lamplighter sees you coming and runs to light the beacon. It takes him eleven matches. You wait; it seems only fair.
battle: random

= battle_snow_lake BATTLE snow
title: The Old Bridge
portrait: portrait_soldier
The patrol across the river calls out that the old bridge will never hold an army. Yours weighs very little.
battle: random

= battle_snow_carols BATTLE snow
title: Carol Singers
portrait: portrait_skeleton
Your plan was to pass the fort disguised as a choir. It might have worked, had anyone had lungs.
battle: random

= battle_snow_warrant BATTLE snow
title: The Warrant
portrait: portrait_officer
An officer reads out a warrant for you, dead or alive. He is annoyed to learn that he cannot simply collect.
battle: random

= battle_desert_mirage BATTLE desert
title: Not a Mirage
portrait: portrait_nomad
You have walked through three imaginary armies since breakfast. The fourth one shoots back.
battle: random

= battle_desert_oasis BATTLE desert
title: The Only Well
portrait: portrait_nomad
The guards swear that you shall not have one drop. You did not want one, but now it is a matter of principle.
battle: random

= battle_desert_dig BATTLE desert
title: The Excavation
portrait: portrait_clerk
Scholars of the Accord have dug up your rearguard and put labels on it. They refuse to give it back.
battle: random

= battle_desert_caravan BATTLE desert
title: Right of Way
portrait: portrait_cart
A thousand miles of empty sand, and the caravan insists that you are in its lane.
battle: random

= battle_desert_vultures BATTLE desert
title: Given Away
portrait: portrait_vulture
It is hard to sneak up on anyone with six hundred hopeful vultures overhead.
battle: random

= battle_desert_storm BATTLE desert
title: After the Sandstorm
portrait: portrait_nomad
The wind drops. Your troops are beautifully polished, and standing in the middle of the enemy's camp.
battle: random

= battle_desert_shade BATTLE desert
title: The Shade
portrait: portrait_nomad
There is one palm tree in this province, and two armies.
battle: random

= battle_desert_tax BATTLE desert
title: Death Duties
portrait: portrait_clerk
A collector has worked out what your army owes in death duties. He has brought some colleagues to help carry it.
battle: random

= battle_forest_bushes BATTLE forest
title: Restless Bushes
portrait: portrait_ranger
The bushes are whispering about whose turn it is to give the signal.
battle: random

= battle_forest_grass BATTLE forest
title: Keep Off the Moss
portrait: portrait_ranger
The wardens point at the sign, then at your four thousand footprints.
battle: random

= battle_forest_compost BATTLE forest
title: The Circle of Life
portrait: portrait_druid
A druid explains that you are overdue as compost. She has brought friends, and a fork.
battle: random

= battle_forest_hounds BATTLE forest
title: The Hounds
portrait: portrait_hound
The hunt's dogs have seen an entire army made of bones. It is the happiest day of their lives.
battle: random

= battle_forest_bridge BATTLE forest
title: The Log Bridge
portrait: portrait_ranger
Custom demands a friendly bout with quarterstaffs. Both sides have quietly brought everything else as well.
battle: random

= battle_forest_fireflies BATTLE forest
title: Fireflies
portrait: portrait_soldier
How pretty the fireflies are tonight. How evenly spaced. How well they keep in step.
battle: random

= battle_forest_picnic BATTLE forest
title: The Picnic
portrait: portrait_knight
You have marched through the officers' picnic. One of your brutes is still wearing the trifle.
battle: random

= battle_forest_arrow BATTLE forest
title: A Warning Shot
portrait: portrait_ranger
An arrow passes cleanly between your ribs. There is an embarrassed pause in the treetops, and then a horn.
battle: random

= battle_any_banner BATTLE
title: Blue and Gold
portrait: portrait_knight
Lanterns on poles, boots that match, a pulse in every rank. The Accord does like to show off.
battle: random

= battle_any_speech BATTLE
title: The Speech
portrait: portrait_knight
Their captain tells his troops that today they may die with honour. Yours call out that it is overrated.
battle: random

= elite_snow_1 BOSS
title: The Goatherd Guard
portrait: portrait_veteran
These are the veterans who carry Brumehorn his dinner and come back. Nothing about you is going to frighten them.
battle: random

= elite_snow_2 BOSS
title: The Long Watch
portrait: portrait_soldier
Rimeholt's finest have held this ridge for twenty winters without seeing one enemy. They are pathetically glad that you came.
battle: random

= elite_desert_1 BOSS
title: Keepers of the Lamp
portrait: portrait_nomad
They polish the great lamp from dawn to dusk, carefully, without ever quite rubbing it. They have arms like anchor chains.
battle: random

= elite_desert_2 BOSS
title: The Wished-For
portrait: portrait_knight
A prince once wished for an unbeatable regiment. He forgot to wish for their wages, so they take what work they can get.
battle: random

= elite_forest_1 BOSS
title: The Beaters
portrait: portrait_ranger
Their job is to drive the game towards the Huntress. So far, none has lasted long enough to reach her.
battle: random

= elite_forest_2 BOSS
title: The Trophy Hall
portrait: portrait_ranger
The wardens of the lodge have already put up a plaque with your name on it. There is a hook above it, at about the right size.
battle: random
