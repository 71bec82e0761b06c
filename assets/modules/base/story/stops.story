# Shops and campfires.

= shop_snow SHOP snow
title: Cold Storage
portrait: anim shopkeeper
A stall stands in the snowdrift, its kettle on. "Everything is fresh," says the shopkeeper. "Up here it has no choice."
shop

= shop_desert SHOP desert
title: Dry Goods
portrait: anim shopkeeper
"No, I am not a mirage," says the shopkeeper. "A mirage would have lower prices."
shop

= shop_forest SHOP forest
title: A Branch Office
portrait: anim shopkeeper
The shop is inside a hollow oak. You do not ask how it got here ahead of you. Asking costs ten souls.
shop

= shop_warranty SHOP
title: Lifetime Guarantee
portrait: anim shopkeeper
"Every item is guaranteed for the buyer's lifetime," says the shopkeeper, and beams at you.
shop

= shop_owners SHOP
title: One Careful Owner
portrait: anim shopkeeper
"All second-hand," says the shopkeeper. "In some cases the hand is included."
shop

= camp_rest_1 CAMP_REST
title: Rest in Peace
portrait: portrait_campfire
You lie down, fold your arms and do what you do best. By morning the masons have patched the walls.

= camp_rest_2 CAMP_REST
title: Ghost Stories
portrait: portrait_campfire
The troops sit up late, frightening each other with tales of the living. Everyone feels better for it.

= camp_train_1 CAMP_TRAIN
title: Drill
portrait: portrait_skeleton
Left, right, left. By midnight everyone has one of each, and the marching improves enormously.

= camp_train_2 CAMP_TRAIN
title: Sparring
portrait: portrait_skeleton
They practise to the death, best of nine.

= camp_study_1 CAMP_STUDY
title: The Small Print
portrait: portrait_book
By firelight you find that two pages of the grimoire were stuck together. That explains a good deal.

= camp_study_2 CAMP_STUDY
title: Pronunciation
portrait: portrait_book
It turns out that the third syllable is silent. The difference can be seen for miles.

= camp_gather_1 CAMP_GATHER
title: Moths
portrait: portrait_ghost
Stray souls drift in to warm themselves at the fire. You have a net.

= camp_gather_2 CAMP_GATHER
title: Loose Change
portrait: portrait_skeleton
You hold the army upside down and shake it. It is surprising what gets lost in a ribcage.

= camp_scavenge_1 CAMP_SCAVENGE
title: Finders Keepers
portrait: portrait_chest
Somebody camped here before you, and left in a hurry. You cannot think why.

= camp_scavenge_2 CAMP_SCAVENGE
title: Digging In
portrait: portrait_grave
The troops dig their beds for the night. One of them complains of a lump, and the lump turns out to be valuable.
