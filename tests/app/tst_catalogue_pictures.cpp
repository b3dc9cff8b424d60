#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "l10n/app_localizations.h"
#include "runner/test_registry.h"

namespace tst_catalogue_pictures {

using kestrix::l10n::AppLocalizations;

// The pictures the App's step texts show inline (Markdown "![drawing](assets/...)", drawn
// from the App's resources) ship with the App, in every language. The texts are those of
// the screens the App has (the Android steps are never shown on the phone).
class TestCataloguePictures : public QObject {
  Q_OBJECT

 private slots:
  void everyInlinePictureIsAResourceOfTheApp_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"spyCamIosStepsNetwork", "spyCamIosStepsLocation", "systemCheckTutorialHowItWorksSteps",
                            "sweepSpywareFoundAppSteps", "sarvTutorialWhatToDoSteps"}) {
      QTest::newRow(key) << QString::fromLatin1(key);
    }
  }

  void everyInlinePictureIsAResourceOfTheApp() {
    QFETCH(QString, key);
    const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
    QStringList missing;
    for (const QString& language : AppLocalizations::family().languages) {
      QFile file(AppLocalizations::family().resourcePath(language));
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
      const QString text = QJsonDocument::fromJson(file.readAll()).object().value(key).toString();
      auto matches = picture.globalMatch(text);
      QVERIFY2(matches.hasNext(), qPrintable(language + QStringLiteral(": the text shows no picture")));
      while (matches.hasNext()) {
        const QString path = matches.next().captured(1);
        if (!QFile::exists(QStringLiteral(":/") + path)) missing.append(language + u' ' + path);
      }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
  }
};

KESTRIX_CORE_TEST(TestCataloguePictures)

}  // namespace tst_catalogue_pictures

#include "tst_catalogue_pictures.moc"
