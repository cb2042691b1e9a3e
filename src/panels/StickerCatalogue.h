#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace corvantis {

// One section of the sticker catalogue: its title and the asset names of
// its stickers, in catalogue order. Every asset name is "StickerPicker",
// the sticker's short name, then "Template".
struct StickerCategory
{
    QString label;
    QStringList imageNames;

    bool operator==(const StickerCategory &other) const = default;
};

// The label, then the number of names, then each name in order.
std::size_t qHash(const StickerCategory &category, std::size_t seed = 0);

namespace StickerCatalogue {

// The eleven categories in their fixed order, with their translated labels.
QList<StickerCategory> loadCategories();

// The catalogue with only the asset names that contain the text, ignoring
// case; categories left without a name are left out. An empty text keeps
// everything. Only asset names are searched, never the labels.
QList<StickerCategory> filterCategories(const QString &searchText);

// The short name of an asset name: "Basketball" for
// "StickerPickerBasketballTemplate".
QString shortName(const QString &assetName);

} // namespace StickerCatalogue

} // namespace corvantis
