# Random events that belong to one land.

= event_snow_frozen RANDOM snow
title: Keep Frozen
portrait: portrait_skeleton
A whole war band stands in the glacier, caught in mid-charge.
* Thaw them slowly. ? HAVE_Souls_More_50 > slowly
* Use fire. ? HAVE_DamageSpell_More_0 > fire 2, flood 1
* Chip out their purses. > purses
- slowly
They finish the charge, look around, and ask who won.
! GETFORCED_Souls_Flat_-50 GET_Squad_Draft_Tier_2
- fire
They come out crisp on the outside and cold in the middle, but keen.
! GET_Squad_Random_Tier_2
- flood
It was a load-bearing war band.
! GET_Health_Flat_-180
- purses
Their eyes follow you the whole time.
! GET_Souls_Flat_45

= event_snow_goat RANDOM snow
title: Tomorrow's Goat
portrait: portrait_goat
A herdsman is leading a goat up to Brumehorn. The goat gives you a long, level look.
* Buy the goat. ? HAVE_Souls_More_50 > goat
* Ask the herdsman about the pass. > advice
- goat
It eats your maps, butts a sergeant and coughs up something ancient.
! GETFORCED_Souls_Flat_-50 GET_Relic_Random_Tier_1
- advice
"Don't," he says. Then he shows you a trick or two.
! GET_Utility_RandomShown

= event_snow_spring RANDOM snow
title: The Hot Spring
portrait: portrait_spring
Steam rises from a pool among the rocks. The army looks at you hopefully.
* A short soak. > soak
* A long soak. > stock
- soak
Joints that have creaked for centuries fall silent.
! GET_Health_RatioMax_15
- stock
You have made soup. The troops are a little thinner, and the locals pay well for it.
! GET_MaxHealth_Flat_-100 GET_Souls_Flat_130

= event_snow_avalanche RANDOM snow
title: Quiet, Please
portrait: portrait_skeleton
The short road runs under a great lip of snow. Your army is made of things that rattle.
* Risk it. > through 1, buried 1
* Wrap everyone in socks. ? HAVE_Souls_More_25 > socks
- through
Not a clink. Halfway along you find the luggage of someone who coughed.
! GET_Relic_Random_Tier_1
- buried
Being buried is nothing new, but it is hard on the roof.
! GET_Health_RandomFlat_-240_-120
- socks
It works, and several of the troops refuse to give them back.
! GETFORCED_Souls_Flat_-25 GET_MaxHealth_Flat_60

= event_snow_aurora RANDOM snow
title: Northern Lights
portrait: portrait_ghost
The sky fills with green fire. It is the souls of the north, going somewhere nicer.
* Get out the long net. > net
* Copy down the pattern. > pattern
- net
You only catch the slow ones.
! GET_Souls_RandomFlat_40_100
- pattern
Read backwards, it is a spell. Read forwards, it is rather rude.
! GET_Spell_RandomShown_Tier_2

= event_desert_sphinx RANDOM desert
title: The Riddle
portrait: portrait_sphinx
"What goes on four legs in the morning, two at noon and three in the evening?" asks the sphinx.
* "A man." ~ > man
* "Corporal Odds, when we are short of parts." ~ > corporal
* Offer her a new riddle. ? HAVE_Souls_More_60 > riddle
- man
"Everybody knows it," she says bitterly, and hands you the standard prize.
! GET_Souls_Flat_60
- corporal
The corporal is brought forward and demonstrates. She has to allow it.
! UPGRADE_Squad_Choose
- riddle
You buy one from a passing child. The sphinx is delighted, and lets you pick from under her paws.
! GETFORCED_Souls_Flat_-60 GET_Relic_Random_Tier_2

= event_desert_tomb RANDOM desert
title: A Colleague
portrait: portrait_mummy
The king in this pyramid has been dead far longer than you, and is rather grand about it.
* Pay your respects. ? HAVE_Souls_More_70 > guard
* Rob him. > robbed
* Ask who does his bandages. > bandages
- guard
He lends you some of his household. He has four hundred, and they were never asked.
! GETFORCED_Souls_Flat_-70 GET_Squad_Draft_Tier_3
- robbed
The curse is beautifully worded. They knew how to do things in those days.
! GET_Relic_Random_Tier_3 GETFORCED_Utility_Preset_UtilityID_CURSE_002_1_0
- bandages
He gives you a roll. It works on masonry too.
! GET_Health_RatioCurrent_20

= event_desert_lamp RANDOM desert
title: A Very Small Lamp
portrait: portrait_lamp
The genie is an inch high, and can manage one modest wish.
* Wish to be comfortably off. > money
* Wish to feel a bit better. > health
* Wish for more wishes. > more 1, sprain 2
- money
He drags it out of the spout one coin at a time.
! GET_Souls_Flat_75
- health
You feel a bit better.
! GET_Health_Flat_300
- more
He goes purple, and to everyone's surprise he does it.
! GET_Souls_Flat_120 GET_Health_Flat_400 UPGRADE_Card_Random
- sprain
He pulls something. You have to pay for the doctor.
! GETFORCED_Souls_Ratio_-15

= event_desert_prison RANDOM desert
title: The Salt Mine
portrait: portrait_nomad
The Accord keeps its captured dead in a salt mine, where they work without pay and keep indefinitely.
* Storm the mine. > fight
* Bribe the foreman. ? HAVE_Souls_More_90 > bribe
* March on. > leave
- fight
The guards put down their whips and pick up something longer.
battle: battleID_plains_T3_event003_001 > freed
- freed
The prisoners are well seasoned, in every sense.
! GET_Squad_Draft_Tier_3 GET_Souls_Flat_60
- bribe
He writes a few of them off as breakages.
! GETFORCED_Souls_Flat_-90 GET_Squad_RandomShown_Tier_3
- leave
The troops are quiet for a mile or two.

= event_desert_quicksand RANDOM desert
title: A Sinking Feeling
portrait: portrait_keep
The keep is a good deal shorter than it was this morning.
* Throw out the treasury. > lighten
* Haul it out by the towers. > haul
* Go down and have a look. > cellar 1, stuck 1
- lighten
The sand swallows the money and, satisfied, lets go.
! GETFORCED_Souls_Ratio_-25
- haul
Most of it comes.
! GET_Health_RatioMax_-9
- cellar
There is a whole city down there, and nobody is using it.
! GET_Relic_Random GET_Health_Flat_-100
- stuck
There is more sand.
! GET_Health_RatioMax_-16

= event_forest_tree RANDOM forest
title: The Old Oak
portrait: portrait_tree
An oak begins to wish you good morning. It is clear that this will take until evening.
* Hear it out. > listen
* Fell it for timber. > timber
- listen
Towards midnight it gets to the point, and the point is worth having.
! GET_Spell_Draft_Tier_3
- timber
The new beams are very strong. They are still finishing the sentence.
! GET_MaxHealth_Flat_300 GETFORCED_Utility_Preset_UtilityID_CURSE_003_1_0

= event_forest_ring RANDOM forest
title: The Fairy Ring
portrait: portrait_fairies
The little people invite you to dance until you drop dead. They have not thought it through.
* Dance. > outlast 3, ankle 1
* Sell the mushrooms. > mushrooms
- outlast
On the ninth day they beg you to stop, and pay you to go.
! GET_Relic_Random_Tier_2
- ankle
The keep joins in. It should not have.
! GET_Health_RatioMax_-15
- mushrooms
The buyer eats one and overpays enormously.
! GET_Souls_RandomFlat_60_120

= event_forest_lodge RANDOM forest
title: The Hunting Lodge
portrait: portrait_ranger
The Huntress keeps her spare trophies in a lodge by the river. Several of them wave to you through the window.
* Break in. > fight
* Wave back. > leave
- fight
The gamekeepers take a dim view of poaching, even in reverse.
battle: battleID_plains_T3_event004_001 > trophies
- trophies
It takes a while to match the heads to the bodies. Some prefer the new arrangement.
! GET_Squad_Draft_Tier_3 GET_Relic_Random_Tier_1
- leave
One of them drops you a note, with a tip about the gamekeepers.
! GET_Utility_Random_Tier_1

= event_forest_bees RANDOM forest
title: Tenants
portrait: portrait_skeleton
Bees have moved into your standard-bearer. He says that it is nice to have something going on inside.
* Let them stay. > stay
* Collect the rent. > honey
- stay
He hums as he marches, and nobody will come near him. The others want some too.
! UPGRADE_Squad_Random
- honey
The wax seals the roof and the honey sells. The bees go to live in a sergeant.
! GET_Health_Flat_200 GET_Souls_Flat_40

= event_forest_chapel RANDOM forest
title: The Lantern Works
portrait: portrait_priest
So this is where they make them. Ten thousand lanterns hang in the trees to dry, and each has a soul for a wick.
* Put them all out. > fight
* Pocket a few from the edge. > pocket
- fight
The night shift comes out to discuss it.
battle: battleID_plains_T3_event005_001 > dark
- dark
The souls pour out like starlings. A good many decide to come with you.
! GET_Souls_RandomFlat_180_260
- pocket
They go out with a small, relieved sigh.
! GET_Souls_Flat_55
