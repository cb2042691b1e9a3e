#pragma once

class QWidget;

namespace corvantis {

class FieldInspector;

// The rows of the style inspector, each editing one field of the selected
// topics' styles or branches.

// Shape.
FieldInspector *makeShapeTypeInspector(QWidget *parent = nullptr);
FieldInspector *makeBackgroundColorInspector(QWidget *parent = nullptr);
// Border.
FieldInspector *makeBorderTypeInspector(QWidget *parent = nullptr);
FieldInspector *makeBorderColorInspector(QWidget *parent = nullptr);
FieldInspector *makeBorderWidthInspector(QWidget *parent = nullptr);
// Text (the font family and font style rows have their own classes).
FieldInspector *makeFontSizeInspector(QWidget *parent = nullptr);
FieldInspector *makeTextColorInspector(QWidget *parent = nullptr);
FieldInspector *makeTextAlignmentInspector(QWidget *parent = nullptr);
// Image.
FieldInspector *makeImageColorInspector(QWidget *parent = nullptr);
FieldInspector *makeImagePositionInspector(QWidget *parent = nullptr);
FieldInspector *makeImageSizeInspector(QWidget *parent = nullptr);
// Branch.
FieldInspector *makeBranchTypeInspector(QWidget *parent = nullptr);
FieldInspector *makeBranchLineTypeInspector(QWidget *parent = nullptr);
FieldInspector *makeBranchLineColorInspector(QWidget *parent = nullptr);
FieldInspector *makeBranchLineWidthInspector(QWidget *parent = nullptr);
FieldInspector *makeBranchAutomaticWidthInspector(QWidget *parent = nullptr);
// Layout.
FieldInspector *makeMirrorChildrenInspector(QWidget *parent = nullptr);

} // namespace corvantis
