# Random events that can happen in any land.

= event_well RANDOM
title: The Wishing Well
portrait: portrait_well
A notice on the well says WISHES GRANTED, and underneath, smaller, RESULTS VARY.
* Toss in a handful. ? HAVE_Souls_More_40 > granted 3, splash 2
* Climb down for the takings. > takings
* Wish for nothing. > leave
- granted
The well clears its throat and spits something out.
! GETFORCED_Souls_Flat_-40 GET_Relic_Random_Tier_1
- splash
"Thank you for your interest," says the well.
! GETFORCED_Souls_Flat_-40
- takings
The way down is quick. It is the landing that costs you.
! GET_Health_Flat_-150 GET_Souls_RandomFlat_70_120
- leave
Granted.

= event_graveyard RANDOM
title: Recruiting Day
portrait: portrait_grave
A quiet churchyard, full of people with nothing to do.
* Make a speech. > speech
* Pay for the family vault. ? HAVE_Souls_More_80 > vault
* Let them sleep, and borrow the wall. > wall
- speech
You promise fresh air and travel. Several hands go up, through the turf.
! GET_Squad_Draft
- vault
A better class of corpse, and they know it.
! GETFORCED_Souls_Flat_-80 GET_Squad_Draft_Tier_3
- wall
Nobody inside was going to get out, and nobody outside wanted to get in.
! GET_Health_Flat_250

= event_smith RANDOM
title: A Practical Smith
portrait: portrait_smith
The smith looks your army up and down. "I don't do politics," she says. "I do edges."
* Have a squad refitted. ? HAVE_Souls_More_50 > refit
* Let the apprentice try, for free. > lucky 2, thumb 1
* Have the gates plated. ? HAVE_Souls_More_70 > gates
- refit
She measures twice and hammers until dawn.
! GETFORCED_Souls_Flat_-50 UPGRADE_Squad_Choose
- lucky
He shuts his eyes and swings. It is the best work he will ever do.
! UPGRADE_Squad_Random
- thumb
He shuts his eyes and swings. You had been fond of that tower.
! GET_Health_Flat_-120
- gates
They now creak in a much deeper voice.
! GETFORCED_Souls_Flat_-70 GET_MaxHealth_Flat_250

= event_library RANDOM
title: Overdue
portrait: portrait_librarian
The ghost of a librarian bars the door of a ruin. She says that you have had a book out for three hundred years.
* Pay the fine. ? HAVE_Souls_More_60 > fine
* Grab something and run. > run
* Deny everything. > deny
- fine
She stamps your skull and lets you into the locked shelves.
! GETFORCED_Souls_Flat_-60 GET_Spell_Draft_Tier_2
- run
You get away with the book. The shushing follows you for the rest of your days.
! GET_Spell_RandomShown GETFORCED_Utility_Preset_UtilityID_CURSE_001_1_0
- deny
She looks at you over her spectacles until you leave.

= event_dice RANDOM
title: Bones
portrait: portrait_dice
A goblin rattles a cup at you. "Fancy a game? You can use your own knuckles if you don't trust mine."
* Bet half of everything. ? HAVE_Souls_More_40 > won 1, lost 1
* Bet the masonry. > prize 1, rubble 1
* Keep your hands to yourself. > leave
- won
Sixes. The goblin checks the dice, which he had been promised could not do that.
! GET_Souls_Ratio_60
- lost
Ones. He offers you a receipt.
! GETFORCED_Souls_Ratio_-50
- prize
He pays up with something that was probably not his.
! GET_Relic_Random
- rubble
He has a cart waiting. He has done this before.
! GET_Health_RatioCurrent_-20
- leave
You count your fingers afterwards, all the same.

= event_demon RANDOM
title: A Limited Offer
portrait: portrait_demon
A demon in a good coat unrolls a contract. He is put out to hear that your soul is spoken for, but he has other products.
* Sign for power. > power
* Sign for money. > money
* Read it first. > read
- power
The first instalment is taken straight from your foundations.
! GET_MaxHealth_Ratio_-15 GET_Relic_RandomShown_Tier_3
- money
The money is real. So is clause nine.
! GET_Souls_Flat_220 GETFORCED_Utility_Preset_UtilityID_CURSE_002_1_0
- read
Nobody has ever done that. He leaves in tears, forgetting his pen.
! GET_Souls_Flat_25

= event_chest RANDOM
title: An Ordinary Chest
portrait: portrait_chest
A chest sits in the middle of the road. It is trying not to breathe.
* Open it. > treasure 3, teeth 2
* Blast it from here. ? HAVE_DamageSpell_More_0 > blast
* Walk around it. > leave
- treasure
It only had a cold. It is grateful to be relieved of the weight.
! GET_Relic_Random
- teeth
It eats a buttress before you can get the lid shut.
! GET_Health_RandomFlat_-260_-140
- blast
It rains small change and splinters for some time.
! GET_Souls_RandomFlat_50_90
- leave
Behind you, something sighs, gets up and goes to find another road.

= event_crow RANDOM
title: The Informant
portrait: portrait_crow
A crow lands on your shoulder. It knows things, it says, and it is not proud.
* Buy a secret. ? HAVE_Souls_More_60 > secret
* Let it peck at the ramparts. > peck
* Shoo. > leave
- secret
It mutters in the place where your ear was. Well, well.
! GETFORCED_Souls_Flat_-60 GET_Utility_Draft
- peck
It has a great many relatives. In return they tell you everything.
! GET_Health_RatioMax_-8 GET_Utility_Draft_Tier_2
- leave
It leaves you a short review.

= event_shrine RANDOM
title: A Neglected God
portrait: portrait_shrine
The shrine belongs to a god whom everyone has forgotten. He is not fussy about whether his worshippers are breathing.
* Pray for strength. > strength
* Pray for repairs. > repairs
* Empty the collection box. > robbed 2, smitten 1
- strength
He is out of practice, and blesses the first thing he sees.
! UPGRADE_Card_Random
- repairs
He does what he can. He was really more of a fish god.
! GET_Health_RandomRatioMax_10_22
- robbed
He is just pleased that somebody came.
! GET_Souls_RandomFlat_60_110
- smitten
He remembers how to do lightning.
! GET_Souls_Flat_60 GET_Health_Flat_-220

= event_witch RANDOM
title: Tasting Menu
portrait: portrait_witch
A witch needs someone to try her new potions. Her last three tasters died, so you save her a step.
* The green one. > green
* The violet one. > violet
* The one that is humming. > hum 1, burp 1
- green
It goes straight through you, and does wonders for the mortar.
! GET_MaxHealth_RandomFlat_80_180
- violet
You can taste grammar. One of your spells suddenly makes sense.
! UPGRADE_Spell_Random
- hum
You wake up knowing something dreadful. Splendid.
! GET_Spell_Random_Tier_3
- burp
You wake up, and the east wing is on the roof. She makes a note.
! GET_Health_RandomRatioCurrent_-18_-10

= event_deserters RANDOM
title: Career Change
portrait: portrait_soldier
Some Accord deserters ask to join you. They have heard that you never run out of rations.
* Explain the entry requirement. > joined
* Sell them back. > sold
- joined
There is a short, awkward formality. They say they feel no different.
! GET_Squad_RandomShown
- sold
Their sergeant pays by the head, and counts them twice.
! GET_Souls_Flat_65

= event_ghost RANDOM
title: Unfinished Business
portrait: portrait_ghost
A ghost cannot rest until he is avenged. He has forgotten on whom, but there is a garrison nearby that would do.
* Avenge him. > fight
* Tell him to let it go. > peace
- fight
"That's them," he says. "Probably."
battle: battleID_plains_T1_event001_001 > avenged
- avenged
"No, wait," he says, fading. "It was mushrooms." He leaves you his effects.
! GET_Relic_Random_Tier_2
- peace
He had not known that was allowed. What is left of him fits in your purse.
! GET_Souls_Flat_35

= event_convoy RANDOM
title: The Pay Wagon
portrait: portrait_cart
The Accord's pay wagon has lost a wheel. Its escort is standing around it, giving advice.
* Attack. > fight
* Send someone small to crawl under it. ? HAVE_SquadMana_LessOrEqual_20 > sneak
* Leave them to it. > leave
- fight
They are fighting for their wages, so expect some effort.
battle: battleID_plains_T1_event002_001 > loot
- loot
It turns out that they were not paid very much, but there were a lot of them.
! GET_Souls_RandomFlat_110_160
- sneak
He comes back rattling more than usual.
! GET_Souls_Flat_70
- leave
As you go, you hear the second wheel come off.

= event_union RANDOM
title: The Guild of Bones
portrait: portrait_skeleton
A delegation of skeletons would like a word. They have been worked, they say, to what they already were.
* Raise their pay. ? HAVE_Souls_More_60 > paid
* Promote the ringleader. ? HAVE_SquadLevel_More_2 > promoted
* Refuse. > strike
- paid
They have nowhere to keep it, but it is the principle. Word gets around.
! GETFORCED_Souls_Flat_-60 UPGRADE_Squad_Random GET_Squad_Preset_SquadID_AD_T1_001_1_0
- promoted
He is given a hat, and at once sees the other side of the argument.
! GET_Utility_Random
- strike
They down tools. Some of the tools were holding up the roof.
! GET_Health_Flat_-100

= event_mason RANDOM
title: The Estimate
portrait: portrait_mason
A mason walks around your travelling keep, sucking his teeth. "Who built this, then?"
* Have it done properly. ? HAVE_Souls_More_100 > proper
* Have it patched. ? HAVE_Souls_More_30 > patched
* Sell him the spare turret. > turret
- proper
He finishes on time and on budget. You suspect dark magic.
! GETFORCED_Souls_Flat_-100 GET_MaxHealth_Ratio_15 GET_Health_RatioMax_15
- patched
It will hold, so long as nobody leans on it.
! GETFORCED_Souls_Flat_-30 GET_Health_Flat_350
- turret
You only ever used it for brooding.
! GET_MaxHealth_Flat_-150 GET_Souls_Flat_120

= event_beggar RANDOM
title: Alms
portrait: portrait_beggar
A blind beggar hears you rattle and takes it for a full purse.
* Give generously. ? HAVE_Souls_More_75 > saint
* Admit that you have less than he does. ? HAVE_Souls_Less_40 > pity
* Tiptoe past, all four thousand of you. > leave
- saint
He was a wizard in disguise. It is always a wizard in disguise.
! GETFORCED_Souls_Flat_-75 GET_Spell_RandomShown_Tier_3
- pity
He is appalled, and makes you take his savings.
! GET_Souls_Flat_80
- leave
"Mind how you go," he says, to each of you.

= event_bard RANDOM
title: The Ballad
portrait: portrait_bard
A bard offers to make you immortal. You point out the obvious. "In song," he says.
* Commission an epic. ? HAVE_Souls_More_50 > epic
* Pay him to go and sing at the enemy. ? HAVE_Souls_More_20 > weapon
* Hear the free sample. > sample
- epic
It has ninety verses. Strangers turn up, wanting to be in the next one.
! GETFORCED_Souls_Flat_-50 GET_Squad_RandomShown_Tier_2
- weapon
You have never felt so cruel.
! GETFORCED_Souls_Flat_-20 GET_Utility_RandomShown_Tier_1
- sample
People throw coins to make him stop, and you get half. The chorus will never leave your head.
! GET_Souls_Flat_130 GETFORCED_Utility_Preset_UtilityID_CURSE_003_1_0

= event_bank RANDOM
title: Compound Interest
portrait: portrait_clerk
You remember that you left a small sum with a bank, three centuries ago. Astonishingly, it has a branch here.
* Withdraw it. > withdraw
* Invest what you carry. ? HAVE_Souls_More_50 > boom 2, bust 1
- withdraw
It had grown into a fortune. Then they took off the fees.
! GET_Souls_Flat_45
- boom
Shrouds are up. You may have had something to do with that.
! GET_Souls_RandomRatio_30_70
- bust
The clerk explains that tulips can go down as well as up.
! GETFORCED_Souls_RandomRatio_-40_-20

= event_tutor RANDOM
title: Your Old Tutor
portrait: portrait_tutor
Your tutor in the dark arts rises from a ditch to say that he is not angry, just disappointed.
* Go over your spells. > spells
* Go over your tactics. > tactics
* Ask for the beginners' notes again. > notes
- spells
"Wrist higher. Cackle from the diaphragm." You have no diaphragm, but it helps.
! UPGRADE_Spell_Choose
- tactics
He moves some pebbles about, and you see where you have been going wrong.
! UPGRADE_Utility_Choose
- notes
He had them with him. He knew.
! GET_Spell_Preset_SpellID_004_1_0

= event_giant RANDOM
title: The Stuck Gate
portrait: portrait_door
An ancient armoury, behind a door of solid stone. The inscription says PUSH, or possibly PULL.
* Send your heaviest troops. ? HAVE_SquadMana_MoreOrEqual_50 > heavy
* Send your thinnest through the keyhole. ? HAVE_SquadMana_Less_25 > thin
* Ram it with the keep. > ram
- heavy
It was PULL, but that no longer matters.
! GET_Relic_RandomShown
- thin
He goes in piece by piece, and passes out what he can reach.
! GET_Utility_Random_Tier_2
- ram
The door gives way, slightly after the keep does.
! GET_Health_RatioMax_-14 GET_Relic_Random_Tier_1

= event_doctor RANDOM
title: A Second Opinion
portrait: portrait_physician
A travelling physician takes your pulse, and goes pale. He is sure that he can do something, if you act now.
* Take the cure. > better 1, worse 1
* Sell him your case history. > paper
- better
The leeches leave in disgust, and take the dry rot with them.
! GET_MaxHealth_RandomRatio_6_14
- worse
For one horrible moment, your heart beats.
! GET_Health_RatioCurrent_-12
- paper
It will make his name, or get him locked up.
! GET_Souls_Flat_50

= event_battlefield RANDOM
title: Someone Else's War
portrait: portrait_grave
Two armies met here long ago, and it was a draw. They are still lying where they left off.
* Raise the rank and file. > ranks
* Look for the general. > general 1, horse 1
* Go through the baggage. > baggage
- ranks
They have forgotten which side they were on, which saves time.
! GET_Squad_Random GET_Squad_Random_Tier_1
- general
He was at the back, naturally, and is in excellent condition.
! GET_Squad_Random_Tier_3
- horse
You raise his horse by mistake. It has three centuries of kicking to catch up on.
! GET_Health_Flat_-160
- baggage
Mostly love letters and socks. And one rather good idea.
! GET_Utility_Preset_UtilityID_001_1_0

= event_peddler RANDOM
title: Lucky Dip
portrait: portrait_goblin
A goblin has three sacks. One clinks, one glows and one is swearing.
* The one that clinks. ? HAVE_Souls_More_90 > clinks
* The one that glows. ? HAVE_Souls_More_50 > glows
* The one that swears. ? HAVE_Souls_More_55 > swears
* None of them. > leave
- clinks
"Pleasure doing business," he calls, from surprisingly far away.
! GETFORCED_Souls_Flat_-90 GET_Relic_Random
- glows
It is only slightly scorched.
! GETFORCED_Souls_Flat_-50 GET_Spell_Random
- swears
They had been in there since spring, and will follow anyone.
! GETFORCED_Souls_Flat_-55 GET_Squad_Draft_Tier_2
- leave
The third sack calls you something unforgivable.

= event_champion RANDOM
title: Single Combat
portrait: portrait_knight
A champion of the Accord blocks the road and demands to meet your mightiest warrior.
* Oblige him. ? HAVE_SquadMana_More_55 > flat
* Misunderstand, and send everyone. > melee
* Take the long way round. > around
- flat
He looks up, and further up, and says that he only wanted to meet them.
! GET_Relic_Random_Tier_2
- melee
He had misunderstood in just the same way.
battle: random > won
- won
Honour is satisfied, or at any rate is lying down.
! UPGRADE_Card_Choose
- around
The long way has a great many potholes.
! GET_Health_Flat_-80

= event_mirror RANDOM
title: The Honest Mirror
portrait: portrait_mirror
A tall mirror leans against a milestone. It offers to show you what you could have been.
* Look. > look
* Break it. > break
* You already know. > leave
- look
A dentist, and happy. The shock cracks a wall, but you come away wiser.
! GET_Health_RatioMax_-10 UPGRADE_Card_Choose
- break
Seven years is nothing to you, and the frame was worth having.
! GET_Relic_Random_Tier_2 GETFORCED_Utility_Preset_UtilityID_CURSE_004_1_0
- leave
"Suit yourself," says the mirror, and shows a passing beetle a much bigger beetle.

= event_collector RANDOM
title: The Collector
portrait: portrait_collector
An old lady collects curiosities. She asks whether you have any, apart from yourself.
* Show her your pride and joy. ? HAVE_Relic_Preset_RelicID_001 > admired
* Sit for her sketchbook. > sketch
* Buy one of her doubles. ? HAVE_Souls_More_130 > double
- admired
She has only ever seen one in books. She insists on paying for the privilege.
! GET_Souls_Flat_140
- sketch
She says that you keep wonderfully still.
! GET_Souls_Flat_40
- double
She wraps it in a page of something priceless.
! GETFORCED_Souls_Flat_-130 GET_Relic_RandomShown_Tier_2

= event_quartermaster RANDOM
title: Stocktaking
portrait: portrait_skeleton
Your quartermaster has counted everything twice, and found a crate that is not on the list.
* Issue it to the troops. > issue
* Give it to the strategists. > plans
* Put it on the list. > list
- issue
Nobody knows what they are, but they look fierce on a helmet.
! UPGRADE_Squad_Random
- plans
It is full of little flags. They are beside themselves.
! UPGRADE_Utility_Random
- list
Order is restored. He is so relieved that he finds another.
! GET_Utility_RandomShown_Tier_1

= event_apprentice RANDOM
title: Work Experience
portrait: portrait_apprentice
A young man in home-made black robes has run away to be evil. He has brought sandwiches.
* Look through his homework. > homework
* Write to his mother. > mother
- homework
Among the poems there is something that really works.
! GET_Spell_Draft
- mother
She arrives within the hour. You have never seen such power. She leaves you something for your trouble.
! GET_Souls_Flat_55
