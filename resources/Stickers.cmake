# The sticker artwork compiled into the ui library.
#
# Every sticker of the picker's catalogue is one resource
# ":/stickers/StickerPicker<Name>Template.svg", a single-colour drawing that
# the views tint. The drawings come from the SVG set of the @mdi/svg npm
# package, which scripts/install-deps fetches (hash checked) into a cache
# outside the work tree; the table below picks the drawing of each sticker.
# Stickers the set has no fitting drawing for are our own, in
# resources/stickers/, named by their asset name. The set's licence is
# installed beside the program.

set(CORVANTIS_STICKER_ARTWORK_VERSION "7.4.47")
if(DEFINED ENV{CORVANTIS_CACHE_DIR})
  set(_corvantis_cache "$ENV{CORVANTIS_CACHE_DIR}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_corvantis_cache "$ENV{XDG_CACHE_HOME}/corvantis")
else()
  set(_corvantis_cache "$ENV{HOME}/.cache/corvantis")
endif()
set(CORVANTIS_STICKER_ARTWORK_DIR "${_corvantis_cache}/mdi-svg-${CORVANTIS_STICKER_ARTWORK_VERSION}" CACHE PATH
  "Folder of the unpacked @mdi/svg package (with svg/ and LICENSE), as scripts/install-deps leaves it")

# Short name of the sticker = file name of its drawing in the set (without ".svg").
set(CORVANTIS_STICKER_DRAWINGS
  "Basketball=basketball"
  "Biking=bike"
  "Bowling=bowling"
  "CheckeredFlag=flag-checkered"
  "Chess=chess-knight"
  "Dice=dice-5"
  "Football=football"
  "GameController=controller-classic"
  "Golfing=golf"
  "PingPong=table-tennis"
  "Running=run"
  "Sailing=sail-boat"
  "Soccer=soccer"
  "Surfing=surfing"
  "Swimming=swim"
  "Tennis=tennis"
  "Timer=timer-outline"
  "Trophy=trophy"
  "Walking=walk"
  "Weightlifting=weight-lifter"
  "Collapse=arrow-collapse"
  "DoubleDown=chevron-double-down"
  "DoubleLeft=chevron-double-left"
  "DoubleRight=chevron-double-right"
  "DoubleUp=chevron-double-up"
  "Down=arrow-down"
  "Expand=arrow-expand"
  "Forward=arrow-right-bold"
  "FourDirections=arrow-all"
  "Left=arrow-left"
  "LeftAndRight=arrow-left-right"
  "Refresh=refresh"
  "Reply=reply"
  "Right=arrow-right"
  "Shuffle=shuffle-variant"
  "SplitHorizontal=arrow-split-vertical"
  "SplitVertical=arrow-split-horizontal"
  "Sync=sync"
  "TurnRight=arrow-right-top"
  "Up=arrow-up"
  "UpAndDown=arrow-up-down"
  "Briefcase=briefcase"
  "Calculator=calculator"
  "Calendar=calendar"
  "Chat=chat"
  "Clock=clock-outline"
  "Contacts=contacts"
  "CourtBuilding=bank"
  "Document=file-document"
  "Email=email"
  "Folder=folder"
  "GraphDown=chart-line-variant"
  "GraphUp=chart-line"
  "MoneyCoins=hand-coin"
  "MoneyPaper=cash"
  "Presentation=presentation"
  "Print=printer"
  "ScalesOfJustice=scale-balance"
  "Search=magnify"
  "SupportHeadset=headset"
  "Target=target"
  "ABCBlocks=alphabetical-variant"
  "Abicus=abacus"
  "Add=plus"
  "Books=bookshelf"
  "Chalkboard=human-male-board"
  "Diploma=certificate"
  "Divide=division"
  "Equals=equal"
  "GraducationCap=school"
  "Lightbulb=lightbulb"
  "Minus=minus"
  "Multiply=close"
  "PenAndPencil=pencil-ruler"
  "Pencil=pencil"
  "PersonReading=book-open-page-variant"
  "Puzzle=puzzle"
  "ReadingGlasses=glasses"
  "SchoolBuilding=school-outline"
  "Students=account-school"
  "TriangleRuler=set-square"
  "Apple=food-apple"
  "Bread=bread-slice"
  "Carrot=carrot"
  "Cherries=fruit-cherries"
  "ChickenLeg=food-drumstick"
  "Coffee=coffee"
  "CookingPot=pot-steam"
  "Egg=egg"
  "FryingPan=pan"
  "GlassWithStraw=cup"
  "Grapes=fruit-grapes"
  "IceCreamCone=ice-cream"
  "Lemon=fruit-citrus"
  "MartiniGlass=glass-cocktail"
  "Pizza=pizza"
  "Pretzel=pretzel"
  "Utensils=silverware-fork-knife"
  "Watermelon=fruit-watermelon"
  "Child=human-child"
  "EmojiAngry=emoticon-angry"
  "EmojiCool=emoticon-cool"
  "EmojiHappy=emoticon-happy"
  "EmojiHeartEyes=emoticon-kiss"
  "EmojiNeutral=emoticon-neutral"
  "EmojiSad=emoticon-sad"
  "FatherAndChild=human-male-child"
  "GroupOfPeople=account-group"
  "Man=human-male"
  "MotherAndChild=human-female-girl"
  "NeckTie=tie"
  "OldPerson=human-cane"
  "Pants=hanger"
  "Shirt=tshirt-crew"
  "TwoMen=human-male-male"
  "TwoWomen=human-female-female"
  "Wheelchair=wheelchair-accessibility"
  "Woman=human-female"
  "WomanAndMan=human-male-female"
  "Priority1=numeric-1-circle"
  "Priority2=numeric-2-circle"
  "Priority3=numeric-3-circle"
  "Priority4=numeric-4-circle"
  "Priority5=numeric-5-circle"
  "Priority6=numeric-6-circle"
  "Priority7=numeric-7-circle"
  "Priority8=numeric-8-circle"
  "Priority9=numeric-9-circle"
  "Atom=atom"
  "Beaker=beaker"
  "Brain=brain"
  "Dna=dna"
  "Globe=earth"
  "Magnet=magnet"
  "MedicalBag=medical-bag"
  "Microscope=microscope"
  "Pill=pill"
  "Planet=orbit"
  "Radiation=radioactive"
  "Robot=robot"
  "Rocket=rocket"
  "Satelite=satellite-variant"
  "Scale=scale"
  "Stethoscope=stethoscope"
  "SpaceHelmet=space-station"
  "Syringe=needle"
  "Telescope=telescope"
  "TestTube=test-tube"
  "Camera=camera"
  "Checkmark=check-bold"
  "Code=code-tags"
  "EggTimer=timer-sand"
  "Flame=fire"
  "Gear=cog"
  "Heart=heart"
  "HeartBroken=heart-broken"
  "Infinity=infinity"
  "Information=information"
  "Mindmap=sitemap"
  "Music=music"
  "NoEntry=minus-circle"
  "Notification=bell"
  "Phone=phone"
  "Question=help-circle"
  "Quote=format-quote-close"
  "Star=star"
  "ThumbsDown=thumb-down"
  "ThumbsUp=thumb-up"
  "Trash=delete"
  "Task0Of8=circle-outline"
  "Task1Of8=circle-slice-1"
  "Task2Of8=circle-slice-2"
  "Task3Of8=circle-slice-3"
  "Task4Of8=circle-slice-4"
  "Task5Of8=circle-slice-5"
  "Task6Of8=circle-slice-6"
  "Task7Of8=circle-slice-7"
  "TaskComplete=check-circle"
  "Cloud=weather-cloudy"
  "CloudAndMoon=weather-night-partly-cloudy"
  "CloudAndSun=weather-partly-cloudy"
  "LightningBolt=lightning-bolt"
  "Moon=weather-night"
  "Rain=weather-rainy"
  "SnowFlake=snowflake"
  "Storm=weather-lightning-rainy"
  "Sun=weather-sunny"
  "Sunrise=weather-sunset-up"
  "Sunset=weather-sunset-down"
  "Thermometer=thermometer"
  "Umbrella=umbrella"
  "Wind=weather-windy"
  "Windsock=windsock"
)

if(NOT EXISTS "${CORVANTIS_STICKER_ARTWORK_DIR}/LICENSE" OR NOT IS_DIRECTORY "${CORVANTIS_STICKER_ARTWORK_DIR}/svg")
  message(FATAL_ERROR
    "The sticker artwork (@mdi/svg ${CORVANTIS_STICKER_ARTWORK_VERSION}) was not found in "
    "${CORVANTIS_STICKER_ARTWORK_DIR}. Run scripts/install-deps, which fetches it there, or set "
    "CORVANTIS_STICKER_ARTWORK_DIR to the folder of the unpacked package.")
endif()

set(STICKERS_DIR ${CMAKE_CURRENT_BINARY_DIR}/stickers)
set(STICKER_FILES)
foreach(entry ${CORVANTIS_STICKER_DRAWINGS})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 sticker)
  list(GET pair 1 drawing)
  set(asset "StickerPicker${sticker}Template")
  set(source "${CORVANTIS_STICKER_ARTWORK_DIR}/svg/${drawing}.svg")
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "The sticker artwork has no ${drawing}.svg for the sticker \"${asset}\" "
      "(looked in ${CORVANTIS_STICKER_ARTWORK_DIR}/svg).")
  endif()
  if(EXISTS "${CMAKE_SOURCE_DIR}/resources/stickers/${asset}.svg")
    message(FATAL_ERROR "The sticker \"${asset}\" has both a drawing of the set and "
      "resources/stickers/${asset}.svg: keep one.")
  endif()
  configure_file("${source}" "${STICKERS_DIR}/${asset}.svg" COPYONLY)
  list(APPEND STICKER_FILES ${STICKERS_DIR}/${asset}.svg)
endforeach()
qt_add_resources(corvantis_ui "stickers" PREFIX "/stickers" BASE ${STICKERS_DIR} FILES ${STICKER_FILES})

# The licence of the drawings goes with the program.
configure_file("${CORVANTIS_STICKER_ARTWORK_DIR}/LICENSE" "${CMAKE_BINARY_DIR}/LICENSE-stickers" COPYONLY)
install(FILES "${CMAKE_BINARY_DIR}/LICENSE-stickers" DESTINATION share/doc/corvantis)
