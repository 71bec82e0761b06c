# The frame of a run: its opening, its bosses and the ends of its sectors.

= event_gamestart_tutorial_1 STORY
title: Rise and Shine
portrait: anim special_current_commander
You have been dead for three hundred years, and it was going well. Now someone has built a Lantern Accord outpost on your grave. A few of your old soldiers are already digging themselves up. They look to you for orders, those who have eyes.
battle: battleID_snow_T0_destroy_000

= event_gamestart_notutorial_1 STORY
title: The Ember Vow
portrait: anim special_current_commander
You swore to march until the last lantern of the Accord goes out. Nobody thought to add "or until I die". The crypt has room in its wagon for one more thing.
* Take the war chest. > purse
* Take the family heirloom. > heirloom
* Wake an old friend. > friend
* Sharpen what you have. > drill
- purse
It is mostly pennies from people's eyes, but they add up.
! GET_Souls_Flat_100
- heirloom
It was buried with your aunt. She would want you to have it, and says so.
! GET_Relic_Random_Tier_1
- friend
You knock on a few lids. One of them knocks back.
! GET_Squad_Draft
- drill
Three centuries of rust come off, and in places some sword is left underneath.
! UPGRADE_Card_Choose

= event_defeat STORY
title: Back to Bed
portrait: portrait_grave
The banner falls. The Accord buries you again, deeper this time, and puts a large rock on top. It has never worked before, but it makes them feel better.

= boss_snow_start_1 BOSS
title: Brumehorn
portrait: anim boss_brumehorn
What you took for the last hill before the pass stands up. The people of Rimeholt have fed Brumehorn a goat every day for ninety years, and today he means to earn them.
* Ask him politely to move. ~ > boss_snow_start_2
* Mention that you are mostly bones. ~ > boss_snow_start_2

= boss_snow_start_2
title: Brumehorn
portrait: anim boss_brumehorn
He thinks about it for some time. Then he ties a tent around his neck, like a napkin.
battle: random > boss_snow_won

= boss_snow_start_3 BOSS
title: The Pass Is Closed
portrait: anim boss_brumehorn
A sign reads BEWARE OF THE YETI. A second, much larger sign reads HELLO. Its author is behind it, holding a pine tree like a club.
battle: random > boss_snow_won

= boss_snow_won
title: The Mountain Lies Down
portrait: anim special_current_commander
Brumehorn topples, and the avalanche clears the pass for you. Somewhere in Rimeholt, a goat begins to make plans for the future.

= boss_desert_start_1 BOSS
title: AmSahir
portrait: anim boss_amsahir
The lamp is the size of a cathedral, and the genie fills the sky above it. "The Accord had three wishes," he sighs. "They spent all three on you. You should be flattered."
battle: random > boss_desert_won

= boss_desert_won
title: Out of Wishes
portrait: anim special_current_commander
AmSahir thins to a wisp and pours back into his lamp. "Technically," says a small voice from the spout, "they only wished that I would try."

= boss_forest_start_1 BOSS
title: The Huntress
portrait: anim boss_huntress
The last lantern hangs in the oldest tree, and she sits beneath it, stringing her bow. "I have hunted everything that lives," she says. "I had begun to worry that I was finished."
battle: random > boss_forest_won

= boss_forest_won
title: The Last Lantern
portrait: anim special_current_commander
Her bow breaks. She nods, as one professional to another, and steps aside. The lantern is smaller than you expected.

= event_scenario_ch1_1 STORY
title: South
portrait: anim special_current_commander
Beyond the pass the snow gives up and the sand begins. The army thaws. It was, you discover, the frost that had been keeping the smell down.

= event_scenario_ch1_2 STORY
title: Green Ahead
portrait: anim special_current_commander
You shake the last dune out of your ribs. Ahead lies the old forest, and deep inside it, one stubborn light.

= event_scenario_ch1_3 STORY
title: Lights Out
portrait: anim special_current_commander
You lick finger and thumb, out of habit, and pinch the wick. The vow is kept. In the good, soft dark, the army lies down for a rest. Then somebody, far away, strikes a match.

= event_endless_onward STORY
title: And Another
portrait: anim special_current_commander
One more lantern out. From the top of the hill you can see the next, and the one after that. It is good to have steady work.
