#pragma once

#include <QString>

#include <optional>

namespace corvantis {

// The closed sets of values that styles choose from. Each is stored by its
// raw value alone; matching a stored value is exact (case-sensitive, no
// trimming, no numeric tolerance).

enum class BranchType { angular, curved, linear, rounded };
enum class BranchLineType { dashed, dotted, solid };
enum class TopicBorderType { dashed, dotted, solid };
enum class TopicShapeType { line, rectangle, rounded, pill, ellipse };
enum class TopicTextAlignment { left, center, right, justified };
enum class TopicImagePosition { leading, top, trailing, bottom };
enum class TopicImageSize { mini, small, regular, large, presentation };

QString rawValue(BranchType value);
QString rawValue(BranchLineType value);
QString rawValue(TopicBorderType value);
QString rawValue(TopicShapeType value);
QString rawValue(TopicTextAlignment value);
QString rawValue(TopicImagePosition value);
double rawValue(TopicImageSize value);

std::optional<BranchType> branchTypeFromRaw(const QString &raw);
std::optional<BranchLineType> branchLineTypeFromRaw(const QString &raw);
std::optional<TopicBorderType> topicBorderTypeFromRaw(const QString &raw);
std::optional<TopicShapeType> topicShapeTypeFromRaw(const QString &raw);
std::optional<TopicTextAlignment> topicTextAlignmentFromRaw(const QString &raw);
std::optional<TopicImagePosition> topicImagePositionFromRaw(const QString &raw);
std::optional<TopicImageSize> topicImageSizeFromRaw(double raw);

// The side of a topic's image, in points.
double pointSize(TopicImageSize value);

} // namespace corvantis
