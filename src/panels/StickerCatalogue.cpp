/*
 * Supplies the sticker names grouped by category and searches them. Names and labels live in two
 * parallel lists that loadCategories joins by index, so both must keep the same length and order.
 * The names are built once and kept for the life of the program, while the labels are translated
 * anew at each load. filterCategories works on a freshly loaded catalogue, and shortName undoes
 * the wrapping that assetNames applies to each short name.
 */
#include "panels/StickerCatalogue.h"

#include <QCoreApplication>
#include <QHash>

namespace corvantis {

namespace {

// Shared by assetNames, which adds them, and shortName, which takes their lengths off again, so
// the two stay in step if either text changes.
const QLatin1String kPrefix("StickerPicker");
const QLatin1String kSuffix("Template");

// Wraps each short name, keeping the order: "Dice" becomes "StickerPickerDiceTemplate". The text
// is read as Latin-1, so a short name must not hold characters encoded as UTF-8 sequences.
QStringList assetNames(std::initializer_list<const char *> shortNames)
{
    QStringList names;
    names.reserve(qsizetype(shortNames.size()));
    for (const char *name : shortNames)
        names.append(kPrefix + QLatin1String(name) + kSuffix);
    return names;
}

// The sticker lists, built once; a build of the catalogue only translates
// the labels. Spellings and order are the catalogue's own.
const QList<QStringList> &stickerLists()
{
    // Filled on the first call, which C++ makes safe against concurrent first calls. The position
    // of a list decides its label: the first is paired with "Activities", the last with "Weather".
    // The names are also keys, since StickerGrid passes them to stickerPath to find the image, so
    // respelling one changes what is looked up.
    static const QList<QStringList> lists = {
        assetNames({"Basketball",     "Biking",  "Bowling",  "CheckeredFlag", "Chess",   "Dice",         "Football",
                    "GameController", "Golfing", "PingPong", "Running",       "Sailing", "Soccer",       "Surfing",
                    "Swimming",       "Tennis",  "Timer",    "Trophy",        "Walking", "Weightlifting"}),
        assetNames({"Collapse", "DoubleDown",      "DoubleLeft",    "DoubleRight",  "DoubleUp",  "Down",  "Expand",
                    "Forward",  "FourDirections",  "Left",          "LeftAndRight", "Refresh",   "Reply", "Right",
                    "Shuffle",  "SplitHorizontal", "SplitVertical", "Sync",         "TurnRight", "Up",    "UpAndDown"}),
        assetNames({"Briefcase", "Calculator",      "Calendar",   "Chat",           "Clock",
                    "Contacts",  "CourtBuilding",   "Document",   "Email",          "Folder",
                    "GraphDown", "GraphUp",         "MoneyCoins", "MoneyPaper",     "Presentation",
                    "Print",     "ScalesOfJustice", "Search",     "SupportHeadset", "Target"}),
        assetNames({"ABCBlocks",      "Abicus",         "Add",           "Books",
                    "Chalkboard",     "Diploma",        "Divide",        "Equals",
                    "GraducationCap", "Lightbulb",      "Minus",         "Multiply",
                    "PenAndPencil",   "Pencil",         "PersonReading", "Puzzle",
                    "ReadingGlasses", "SchoolBuilding", "Students",      "TriangleRuler"}),
        assetNames({"Apple",      "Banana",       "Bread", "Carrot",    "Cherries",       "ChickenLeg", "Coffee",
                    "CookingPot", "Donut",        "Egg",   "FryingPan", "GlassWithStraw", "Grapes",     "IceCreamCone",
                    "Lemon",      "MartiniGlass", "Pizza", "Pretzel",   "Utensils",       "Watermelon"}),
        assetNames({"Child",          "EmojiAngry", "EmojiCool",      "EmojiHappy",    "EmojiHeartEyes",
                    "EmojiNeutral",   "EmojiSad",   "FatherAndChild", "GroupOfPeople", "Man",
                    "MotherAndChild", "NeckTie",    "OldPerson",      "Pants",         "Shirt",
                    "TwoMen",         "TwoWomen",   "Wheelchair",     "Woman",         "WomanAndMan"}),
        assetNames({"Priority1", "Priority2", "Priority3", "Priority4", "Priority5", "Priority6", "Priority7",
                    "Priority8", "Priority9"}),
        assetNames({"Atom",       "Beaker",      "Brain",       "Dna",       "Globe",     "Magnet",  "MedicalBag",
                    "Microscope", "Pill",        "Planet",      "Radiation", "Robot",     "Rocket",  "Satelite",
                    "Scale",      "Stethoscope", "SpaceHelmet", "Syringe",   "Telescope", "TestTube"}),
        assetNames({"Camera",      "Checkmark", "Code",        "EggTimer", "Flame",      "Gear",     "Heart",
                    "HeartBroken", "Infinity",  "Information", "Mindmap",  "Music",      "NoEntry",  "Notification",
                    "Phone",       "Question",  "Quote",       "Star",     "ThumbsDown", "ThumbsUp", "Trash"}),
        assetNames({"Task0Of8", "Task1Of8", "Task2Of8", "Task3Of8", "Task4Of8", "Task5Of8", "Task6Of8", "Task7Of8",
                    "TaskComplete"}),
        assetNames({"Cloud", "CloudAndMoon", "CloudAndSun", "LightningBolt", "Moon", "Rain", "SnowFlake", "Storm",
                    "Sun", "Sunrise", "Sunset", "Thermometer", "Umbrella", "Wind", "Windsock"}),
    };
    return lists;
}

// The labels in catalogue order.
QStringList categoryLabels()
{
    // Built at each call, so a translator installed later takes effect at the next load. The
    // entries must match stickerLists one for one: swapping two here would put the wrong title
    // over the stickers, and leaving one out would make loadCategories index past the end.
    return {
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Activities"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Arrows"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Business"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Education"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Food"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "People"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Priority"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Science"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Symbols"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Tasks"),
        //: List: Section title.
        QCoreApplication::translate("StickerPicker", "Weather"),
    };
}

} // namespace

std::size_t qHash(const StickerCategory &category, std::size_t seed)
{
    // Covers the same fields that operator== compares, so equal categories hash equally. Each step
    // takes the previous result as its seed, which makes the order of the names count, as it does
    // for equality.
    seed = qHashMulti(seed, category.label, category.imageNames.size());
    for (const QString &name : category.imageNames)
        seed = qHashMulti(seed, name);
    return seed;
}

namespace StickerCatalogue {

QList<StickerCategory> loadCategories()
{
    const QStringList labels = categoryLabels();
    const QList<QStringList> &lists = stickerLists();
    QList<StickerCategory> categories;
    categories.reserve(lists.size());
    // Index 6, for example, joins the label "Priority" to the nine priority names. The name lists
    // are implicitly shared by QStringList, so filling a category copies no strings.
    for (qsizetype index = 0; index < lists.size(); ++index)
        categories.append({labels.at(index), lists.at(index)});
    return categories;
}

QList<StickerCategory> filterCategories(const QString &searchText)
{
    QList<StickerCategory> categories = loadCategories();
    // Returns the catalogue as loaded, without building a second list.
    if (searchText.isEmpty())
        return categories;
    QList<StickerCategory> found;
    for (StickerCategory &category : categories) {
        QStringList kept;
        for (const QString &name : std::as_const(category.imageNames)) {
            // The whole asset name is searched, including the common prefix and suffix, so
            // "template" keeps the entire catalogue. The text "ball" keeps Basketball and
            // Football, and so yields the single category Activities with two names.
            if (name.contains(searchText, Qt::CaseInsensitive))
                kept.append(name);
        }
        // Kept names and categories stay in catalogue order, and a category without a match does
        // not leave an empty heading behind.
        if (!kept.isEmpty())
            found.append({category.label, kept});
    }
    return found;
}

QString shortName(const QString &assetName)
{
    // Cuts by length alone and does not check the prefix or suffix, so the argument should be a
    // full asset name. "StickerPickerBasketballTemplate" has 31 characters; less 13 and 8 that
    // leaves 10, taken from position 13. A name of 21 characters or fewer gives an empty string.
    const qsizetype length = assetName.size() - kPrefix.size() - kSuffix.size();
    return length > 0 ? assetName.mid(kPrefix.size(), length) : QString();
}

} // namespace StickerCatalogue

} // namespace corvantis
