#include "platform/widgets/PackageFileDialog.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using Purpose = PackageFileDialog::Purpose;

class PackageFileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(folder.path()).mkpath("Map.corvantis");
        QDir(folder.path()).mkpath("Plain");
    }
    QString path(const QString &name) const { return QDir(folder.path()).absoluteFilePath(name); }

    QTemporaryDir folder;
};

TEST_F(PackageFileDialogTest, OpeningPicksAPackageAndBrowsesPlainFolders)
{
    PackageFileDialog dialog(Purpose::open);
    dialog.setDirectory(folder.path());
    dialog.selectFile(path("Plain"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.directory().absolutePath(), path("Plain"));
    EXPECT_TRUE(dialog.chosenPath().isEmpty());

    dialog.setDirectory(folder.path());
    dialog.selectFile(path("Map.corvantis"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenPath(), path("Map.corvantis"));
}

TEST_F(PackageFileDialogTest, EnteringAPackageOpensIt)
{
    PackageFileDialog dialog(Purpose::open);
    dialog.setDirectory(folder.path());
    emit dialog.directoryEntered(path("Map.corvantis"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenPath(), path("Map.corvantis"));
}

TEST_F(PackageFileDialogTest, SavingAddsTheExtensionAndNeverNestsPackages)
{
    PackageFileDialog dialog(Purpose::save, nullptr, QStringLiteral("Untitled.corvantis"));
    dialog.setDirectory(folder.path());
    dialog.selectFile(QStringLiteral("Ideas"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenPath(), path("Ideas.corvantis"));

    PackageFileDialog again(Purpose::save);
    again.setDirectory(folder.path());
    emit again.directoryEntered(path("Map.corvantis"));
    EXPECT_EQ(again.directory().absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(again.result(), QDialog::Rejected);
}

} // namespace
} // namespace corvantis
