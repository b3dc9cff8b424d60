/*
 * Unit tests for the breach-monitor rules, run as Qt data-driven tests: for most checks an `_data`
 * slot fills a table and its partner slot runs once per row, calling one pure function and
 * comparing what it returns. The rules covered are password masking, the password and
 * critical-data lines of a card, which icon addresses may load, how many loading cards show, the
 * dashboard tile's look, breach-type rows, the selection and fix state of the breach list, which
 * page opens, e-mail list order, e-mail input errors, and the web addresses tried for a breach
 * site. Most slots need no shared state. The last one installs a recording analytics service and
 * removes it again before it returns.
 */
#include <QTest>

#include "kestrix_mobile/sarv/breach_card_rules.h"
#include "kestrix_mobile/sarv/breach_selection.h"
#include "kestrix_mobile/sarv/breach_site_opener.h"
#include "kestrix_mobile/sarv/breach_type_rows.h"
#include "kestrix_mobile/sarv/email_list_rules.h"
#include "kestrix_mobile/sarv/sarv_area_look.h"
#include "kestrix_mobile/sarv/sarv_page_choice.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/channels/channel_test_support.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"

namespace tst_sarv_rules {

using namespace kestrix::mobile;
using namespace kestrix::platform;

// Qt Test runs each private slot as a test case; for X and X_data it runs X once per row added in
// X_data, and QFETCH or QTEST read that row's named columns.
class TestSarvRules : public QObject {
  Q_OBJECT

 private slots:
  // Five grapheme clusters or fewer are shown as they are; from six on, the first five are wrapped
  // in a first-strong isolate (U+2068) and a pop isolate (U+2069), followed by "***". For example
  // "abcdef" gives U+2068 "abcde" U+2069 "***". The emoji, accent, flag and Arabic rows show that
  // the count is by whole user-perceived characters, not by UTF-16 units.
  void passwordMasking_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("shown");
    // The shown characters of a cut password stand isolated before the mask.
    const auto masked = [](const QString& first) { return u'\u2068' + first + u'\u2069' + QStringLiteral("***"); };
    QTest::newRow("empty") << "" << "";
    QTest::newRow("five characters shown whole") << "abcde" << "abcde";
    QTest::newRow("six characters") << "abcdef" << masked("abcde");
    QTest::newRow("long") << "correct horse battery" << masked("corre");
    // Characters are whole ones: never half an emoji, an accent apart from its letter, half a flag.
    QTest::newRow("emoji") << QString::fromUtf8("😀😀😀xyz") << masked(QString::fromUtf8("😀😀😀xy"));
    QTest::newRow("five accented letters shown whole") << QStringLiteral(u"e\u0301e\u0301e\u0301e\u0301e\u0301")
                                                       << QStringLiteral(u"e\u0301e\u0301e\u0301e\u0301e\u0301");
    QTest::newRow("six accented letters") << QStringLiteral(u"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301")
                                          << masked(QStringLiteral(u"e\u0301e\u0301e\u0301e\u0301e\u0301"));
    QTest::newRow("flags") << QString::fromUtf8("🇫🇷🇩🇪🇵🇱🇮🇹🇪🇸🇦🇷") << masked(QString::fromUtf8("🇫🇷🇩🇪🇵🇱🇮🇹🇪🇸"));
    QTest::newRow("Arabic with its marks shown whole") << QString::fromUtf8("مَرْحَبًا") << QString::fromUtf8("مَرْحَبًا");
    QTest::newRow("Arabic with its marks") << QString::fromUtf8("مَرْحَبًا!") << masked(QString::fromUtf8("مَرْحَبًا"));
    // A right-to-left override among them stays inside: the mask is never turned around.
    QTest::newRow("right-to-left override") << QStringLiteral(u"\u202Esecret123") << masked(QStringLiteral(u"\u202Esecr"));
  }
  // This compares the raw result, isolate characters included, unlike passwordLineOfACard, which
  // strips them.
  void passwordMasking() {
    QFETCH(QString, password);
    QFETCH(QString, shown);
    QCOMPARE(maskedPassword(password), shown);
  }

  // The "shown" column is "labelKey|value", or empty when passwordLine returns an empty map. Only
  // a lowercase "md5" hides the characters behind sarvEncryptedPassword with an empty value; "MD5"
  // is masked like a plain password. An empty password gives no line whatever its type.
  void passwordLineOfACard_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain password, masked") << "sunshine2019" << "plain" << "sarvPasswordLabel|sunsh***";
    QTest::newRow("md5 never shows characters") << "5f9d9438e11f2be7121e" << "md5" << "sarvEncryptedPassword|";
    QTest::newRow("md5 is compared exactly") << "abcdef" << "MD5" << "sarvPasswordLabel|abcde***";
    QTest::newRow("no password, no line") << "" << "plain" << "";
    QTest::newRow("no password of type md5, no line") << "" << "md5" << "";
  }
  void passwordLineOfACard() {
    QFETCH(QString, password);
    QFETCH(QString, type);
    QFETCH(QString, shown);
    const QVariantMap line = passwordLine(password, type);
    // The masked value as read (passwordMasking shows its isolates).
    const QString value = line.value("value").toString().remove(QChar(0x2068)).remove(QChar(0x2069));
    // Joining the label and the value lets one comparison check both, and an empty map becomes the
    // empty string that the no-line rows expect.
    QCOMPARE(line.isEmpty() ? QString() : line.value("labelKey").toString() + "|" + value, shown);
  }

  // The chips come in the order card, SSN, phone, and empty values are skipped. A phone gets a
  // leading "+" unless one is already there, even after leading blanks; in that case the value is
  // kept exactly as given, blanks included.
  void criticalChipsInOrderAndOnlyWithValues_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("ssn");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing critical") << "" << "" << "" << QStringList{};
    QTest::newRow("phone only, with its plus")
        << "" << "" << "15550100" << QStringList{QStringLiteral("sarvPhoneLabel|+15550100")};
    QTest::newRow("phone already written with its plus")
        << "" << "" << "+1 555 0100" << QStringList{QStringLiteral("sarvPhoneLabel|+1 555 0100")};
    QTest::newRow("phone with a plus after blanks")
        << "" << "" << " +44 20 7946 0000" << QStringList{QStringLiteral("sarvPhoneLabel| +44 20 7946 0000")};
    QTest::newRow("all three")
        << "**** **** **** 4242" << "078-05-1120" << "15550100"
        << QStringList{QStringLiteral("sarvCreditCardLabel|**** **** **** 4242"),
                       QStringLiteral("sarvSsnLabel|078-05-1120"), QStringLiteral("sarvPhoneLabel|+15550100")};
  }
  void criticalChipsInOrderAndOnlyWithValues() {
    QFETCH(QString, card);
    QFETCH(QString, ssn);
    QFETCH(QString, phone);
    QFETCH(QStringList, shown);
    QStringList chips;
    for (const QVariant& chip : criticalChips(card, ssn, phone)) {
      const QVariantMap map = chip.toMap();
      chips << map.value("labelKey").toString() + "|" + map.value("value").toString();
    }
    QCOMPARE(chips, shown);
  }

  void iconsLoadOnlyFromWebAddresses_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("loads");
    QTest::newRow("https") << "https://icons.example.com/a.png" << true;
    QTest::newRow("http") << "http://icons.example.com/a.png" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("qrc") << "qrc:/assets/sarv/lets_verify.png" << false;
    QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
    QTest::newRow("no scheme") << "icons.example.com/a.png" << false;
    QTest::newRow("https without host") << "https:///a.png" << false;
  }
  void iconsLoadOnlyFromWebAddresses() {
    QFETCH(QString, icon);
    QFETCH(bool, loads);
    QCOMPARE(breachIconAddress(icon), loads ? icon : QString());
  }

  // The column order is expected, then cards: loadingCardCount caps the placeholders at 10, so 25
  // gives 10, while 3 and 0 pass through.
  void placeholderCount_data() {
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("cards");
    QTest::newRow("25 shows 10") << 25 << 10;
    QTest::newRow("3 shows 3") << 3 << 3;
    QTest::newRow("0 shows none") << 0 << 0;
    QTest::newRow("10 shows 10") << 10 << 10;
  }
  void placeholderCount() {
    QFETCH(int, expected);
    QFETCH(int, cards);
    QCOMPARE(loadingCardCount(expected), cards);
  }

  // A scan that is due overrides any count: the counter is "?" with word count 0, in orange. A
  // single breach puts a navy counter under a red status. Above 99 the counter reads "99+" while
  // wordCount keeps the real number (150). With zero breaches the status is sarvBreachesCount in
  // teal and the button asks for a scan.
  void tileLook_data() {
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("scanDue");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("statusColor");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<QString>("counterColor");
    QTest::addColumn<QString>("button");
    QTest::newRow("scan due wins over breaches") << 5 << true << "sarvScanRecommendedStatus" << "#DF723A" << "?" << 0
                                                 << "#DF723A" << "sarvScanButton";
    QTest::newRow("one breach counted in navy") << 1 << false << "sarvBreachesFoundStatus" << "#ED5F59" << "1" << 1
                                                << "#151D51" << "sarvFixButton";
    QTest::newRow("two breaches in red") << 2 << false << "sarvBreachesFoundStatus" << "#ED5F59" << "2" << 2
                                         << "#ED5F59" << "sarvFixButton";
    QTest::newRow("150 breaches") << 150 << false << "sarvBreachesFoundStatus" << "#ED5F59" << "99+" << 150
                                  << "#ED5F59" << "sarvFixButton";
    QTest::newRow("none") << 0 << false << "sarvBreachesCount" << "#009796" << "0" << 0 << "#151D51"
                          << "sarvScanButton";
  }
  // QTEST compares a value against the current row's named column directly, so only the two inputs
  // need QFETCH.
  void tileLook() {
    QFETCH(int, found);
    QFETCH(bool, scanDue);
    const SarvAreaLook look = SarvAreaLook::of(found, scanDue);
    QTEST(look.statusKey, "status");
    QTEST(look.statusColor, "statusColor");
    QTEST(look.counterText, "counter");
    QTEST(look.wordCount, "wordCount");
    QTEST(look.counterColor, "counterColor");
    QTEST(look.buttonKey, "button");
  }

  // Type names are matched without regard to case ("PASSWORD", "Cc_Number"). Both credit-card
  // names map to the same key, and an unknown name yields an empty-string row rather than none,
  // while an empty input yields no rows. The loop then checks that each label key has a nonzero
  // icon.
  void typeRows() {
    QCOMPARE(breachTypeRows({QStringLiteral("PASSWORD"), QStringLiteral("phone")}),
             (QStringList{QStringLiteral("sarvTypePassword"), QStringLiteral("sarvTypePhone")}));
    QCOMPARE(breachTypeRows({QStringLiteral("cc_last_four"), QStringLiteral("Cc_Number"),
                             QStringLiteral("social_security_number")}),
             (QStringList{QStringLiteral("sarvTypeCreditCard"), QStringLiteral("sarvTypeCreditCard"),
                          QStringLiteral("sarvTypeSsn")}));
    // An unknown name still takes a (empty) row, so the found-types layout is used.
    QCOMPARE(breachTypeRows({QStringLiteral("pet_name")}), QStringList{QString()});
    QVERIFY(breachTypeRows({}).isEmpty());
    for (const char* key : {"sarvEmailLabel", "sarvTypePassword", "sarvTypeCreditCard", "sarvTypeSsn", "sarvTypePhone"})
      QVERIFY2(breachTypeIcon(QString::fromLatin1(key)) != 0, key);
  }

  // The expected state reads "mode" or "list", then "sel=" with the selected keys, "sheet=" 1 or
  // 0, " fixing" while a fix runs, and "items=… removed=…" only once a fix has removed something.
  void selection_data() {
    // Steps: "select", "all", "close", "dismiss", "toggle <key>", "cancel", "fix" (starts a fix),
    // "fixed <keys>" (ends it with those keys), "back" (the fix sheet closed on its own); the
    // state after the last step is compared.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    QTest::newRow("select enters the mode with nothing selected") << QStringList{"select"} << "mode sel= sheet=0";
    QTest::newRow("select all selects every card and wants the sheet")
        << QStringList{"all"} << "mode sel=a,b,c sheet=1";
    QTest::newRow("closing or dismissing the sheet changes nothing")
        << QStringList{"close", "dismiss"} << "list sel= sheet=0";
    QTest::newRow("toggling outside the mode is refused") << QStringList{"toggle a"} << "list sel= sheet=0";
    QTest::newRow("deselecting the last card hides the sheet")
        << QStringList{"select", "toggle b", "toggle b"} << "mode sel= sheet=0";
    QTest::newRow("cancel clears and leaves the mode") << QStringList{"all", "cancel"} << "list sel= sheet=0";
    // While a fix runs, both toggle and cancel are ignored, so the selection stays "a".
    QTest::newRow("selection is locked while a fix runs")
        << QStringList{"select", "toggle a", "fix", "toggle b", "cancel"} << "mode sel=a sheet=1 fixing";
    QTest::newRow("a second fix waits for the first") << QStringList{"all", "fix", "fix"} << "mode sel=a,b,c sheet=1 fixing";
    // A fix started with nothing selected (as from a card's details) still asks for the sheet,
    // outside selection mode.
    QTest::newRow("a fix from a card's details shows the sheet while it runs") << QStringList{"fix"} << "list sel= sheet=1 fixing";
    QTest::newRow("back closes the sheet and keeps the mode and the selection")
        << QStringList{"all", "back"} << "mode sel=a,b,c sheet=0";
    QTest::newRow("the sheet shows again at the next selection change")
        << QStringList{"all", "back", "toggle a"} << "mode sel=b,c sheet=1";
    QTest::newRow("back closes the sheet of a running fix") << QStringList{"all", "fix", "back"} << "mode sel=a,b,c sheet=0 fixing";
    QTest::newRow("the next fix shows the sheet again")
        << QStringList{"all", "fix", "back", "fixed a", "fix"} << "list sel= sheet=1 fixing items=b,c removed=0";
    // finishFix returns the removed indexes from the highest down: here c at 2, then a at 0,
    // leaving b.
    QTest::newRow("a fix removes what it fixed and ends the mode")
        << QStringList{"all", "fix", "fixed a,c"} << "list sel= sheet=0 items=b removed=2,0";
    // The second "fixed a,b" finds a already gone and removes only b, which by then sits at index
    // 0, so "removed" lists just 0 and c remains.
    QTest::newRow("a breach already gone is skipped, never another card")
        << QStringList{"all", "fix", "fixed a", "fix", "fixed a,b"} << "list sel= sheet=0 items=c removed=0";
  }
  // Each table step maps onto one BreachSelection call, applied in order to the items a, b and c;
  // a step that matches none of the known words is skipped without error.
  void selection() {
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    BreachSelection selection;
    selection.setItems({"a", "b", "c"});
    QList<int> removed;
    for (const QString& step : steps) {
      // section(' ', 1) takes everything after the first space, so "fixed a,c" gives "a,c" and
      // single-word steps give an empty argument.
      const QString argument = step.section(' ', 1);
      if (step == "select") selection.answer(BreachSelection::Answer::select);
      else if (step == "all") selection.answer(BreachSelection::Answer::selectAll);
      else if (step == "close") selection.answer(BreachSelection::Answer::close);
      else if (step == "dismiss") selection.answer(BreachSelection::Answer::dismissed);
      else if (step.startsWith("toggle")) selection.toggle(argument);
      else if (step == "cancel") selection.cancel();
      else if (step == "fix") selection.startFix();
      else if (step == "back") selection.closeFixSheet();
      else if (step.startsWith("fixed")) removed = selection.finishFix(argument.split(','));
    }
    QString state = QString("%1 sel=%2 sheet=%3")
                        .arg(selection.selectionMode() ? "mode" : "list", selection.selectedKeys().join(','))
                        .arg(selection.wantsFixSheet() ? 1 : 0);
    if (selection.fixing()) state += " fixing";
    // The start has three items, so a size other than 3 shows that a fix removed something. Only
    // then are the items and the indexes returned by the last "fixed" step appended.
    if (selection.items().size() != 3) {
      QStringList indexes;
      for (int index : removed) indexes << QString::number(index);
      state += " items=" + selection.items().join(',') + " removed=" + indexes.join(',');
    }
    QCOMPARE(state, after);
  }

  // The one decision of the next page: entering the monitor and opening one address.
  void routing_data() {
    // flagA and flagB change meaning with the road. On the entry road, a due scan that was stopped
    // leads nowhere, and one that ran to its end goes on by the verified count. On the address
    // road, a verified address goes to the monitor whether or not it has breaches, and a
    // never-scanned one leads nowhere.
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("scanDue");
    QTest::addColumn<bool>("scanFinished");
    QTest::addColumn<int>("verifiedBreaches");
    QTest::addColumn<bool>("flagA");
    QTest::addColumn<bool>("flagB");
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<SarvDestination>("destination");
    // Entry: flagA = some address needs verifying. Address: flagA = verified, flagB = has
    // breaches, and whether the service has scanned it.
    QTest::newRow("entry with verified breaches") << "entry" << false << false << 2 << true << false << true
                                                  << SarvDestination::breachesList;
    QTest::newRow("entry, an address to verify") << "entry" << false << false << 0 << true << false << true
                                                 << SarvDestination::emailsListVerify;
    QTest::newRow("first entry, nothing monitored") << "entry" << false << false << 0 << false << false << true
                                                   << SarvDestination::emailsListScan;
    QTest::newRow("entry after the scan ran to its end") << "entry" << true << true << 2 << false << false << true
                                                         << SarvDestination::breachesList;
    QTest::newRow("entry, scan stopped") << "entry" << true << false << 2 << true << false << true
                                         << SarvDestination::none;
    QTest::newRow("verified address") << "address" << false << false << 0 << true << true << true
                                      << SarvDestination::monitorEntry;
    QTest::newRow("verified address without breaches") << "address" << false << false << 0 << true << false << true
                                                       << SarvDestination::monitorEntry;
    QTest::newRow("unverified with breaches") << "address" << false << false << 0 << false << true << true
                                              << SarvDestination::verifyPage;
    QTest::newRow("unverified without breaches") << "address" << false << false << 0 << false << false << true
                                                 << SarvDestination::safeEmailPage;
    QTest::newRow("never scanned: not known to be safe") << "address" << false << false << 0 << false << false
                                                         << false << SarvDestination::none;
  }
  void routing() {
    QFETCH(QString, road);
    QFETCH(bool, scanDue);
    QFETCH(bool, scanFinished);
    QFETCH(int, verifiedBreaches);
    QFETCH(bool, flagA);
    QFETCH(bool, flagB);
    QFETCH(bool, scanned);
    QFETCH(SarvDestination, destination);
    // Each road reads only its own columns: entry ignores flagB and scanned, and address ignores
    // scanDue, scanFinished and verifiedBreaches.
    const SarvDestination chosen = road == "entry" ? entryDestination(scanDue, scanFinished, verifiedBreaches, flagA)
                                                   : addressDestination(flagA, flagB, scanned);
    QCOMPARE(chosen, destination);
  }

  // The result lists row indexes in display order. First come unverified rows with breaches, more
  // breaches first (3 before 2), then verified rows with breaches, where equal rows 1 and 5 keep
  // their input order. Then come rows without breaches, unverified (4) before verified (0).
  void emailListOrder() {
    // hasBreaches, verified, all breaches.
    const QList<EmailRowFacts> rows{{false, true, 0}, {true, true, 5}, {true, false, 1},
                                    {true, false, 3}, {false, false, 0}, {true, true, 5}};
    QCOMPARE(kestrix::mobile::emailListOrder(rows), (QList<int>{3, 2, 1, 5, 4, 0}));
  }

  // An address already monitored and scanned is refused with sarvEmailAlreadyScanned, but an
  // unscanned one passes. The last row is 250 "j"s plus "@example.com", 262 characters in all, and
  // is rejected as not valid.
  void emailInput_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<QString>("error");
    QTest::newRow("new address, or monitored but never scanned") << "jane@example.com" << false << "";
    QTest::newRow("already monitored and scanned") << "jane@example.com" << true << "sarvEmailAlreadyScanned";
    QTest::newRow("empty") << "" << false << "sarvEmailNotValid";
    QTest::newRow("not an address") << "jane at example" << false << "sarvEmailNotValid";
    QTest::newRow("longer than an address can be")
        << QString(250, 'j') + "@example.com" << false << "sarvEmailNotValid";
  }
  void emailInput() {
    QFETCH(QString, value);
    QFETCH(bool, scanned);
    QTEST(emailInputErrorKey(value, scanned), "error");
  }

  // A site with no scheme gets https first, then http. An explicit http or https address is tried
  // alone, and any other scheme, or an empty site, gives no candidates, so nothing is opened.
  void siteCandidates_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QStringList>("tried");
    QTest::newRow("bare site: https, then http")
        << "example.com" << QStringList{"https://example.com", "http://example.com"};
    QTest::newRow("with a path") << "example.com/account"
                                 << QStringList{"https://example.com/account", "http://example.com/account"};
    QTest::newRow("https kept as it is") << "https://example.com/pw" << QStringList{"https://example.com/pw"};
    QTest::newRow("http kept as it is") << "http://example.com" << QStringList{"http://example.com"};
    QTest::newRow("another scheme is never opened") << "ftp://example.com" << QStringList{};
    QTest::newRow("javascript is never opened") << "javascript:alert(1)" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
  }
  void siteCandidates() {
    QFETCH(QString, site);
    QFETCH(QStringList, tried);
    QStringList urls;
    for (const QUrl& url : BreachSiteOpener::candidates(site)) urls << url.toString();
    QCOMPARE(urls, tried);
  }

  // The launcher records every address it is asked to open, across both calls, so the second
  // call's addresses are read after the first one.
  void openingTheSiteFallsBackOnlyOnErrors() {
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics);
    RecordingUrlLauncher launcher({QStringLiteral("https"), QStringLiteral("http")});
    BreachSiteOpener opener(launcher);

    // The first attempt completes (whatever the answer): nothing more is tried.
    QVERIFY(runTask(completed(opener.open(QStringLiteral("example.com")))).finished);
    QCOMPARE(launcher.opens(), QList<QUrl>{QUrl(QStringLiteral("https://example.com"))});

    // Every attempt raises an error: both web addresses tried, then the failure event.
    launcher.setFails(true);
    QVERIFY(runTask(completed(opener.open(QStringLiteral("example.org")))).finished);
    // mid(1) skips the https address from the first call, which is still recorded.
    QCOMPARE(launcher.opens().mid(1), (QList<QUrl>{QUrl(QStringLiteral("https://example.org")),
                                                    QUrl(QStringLiteral("http://example.org"))}));
    QStringList names;
    for (const auto& event : analytics->tracked()) names << event.name;
    // Three names over two calls means one OpenBreachSite per open call, not per attempt, followed
    // by one FailedOpenBreachSite once every candidate has failed.
    QCOMPARE(names, (QStringList{"OpenBreachSite", "OpenBreachSite", "FailedOpenBreachSite"}));
    // The failure event carries only the site as it was passed in, without a scheme.
    QCOMPARE(analytics->tracked().back().properties.dump(), std::string(R"({"site":"example.org"})"));
    // The analytics service is removed here so that it does not remain installed after this test.
    installAnalyticsService(nullptr);
  }
};

KESTRIX_CORE_TEST(TestSarvRules)

}  // namespace tst_sarv_rules

#include "tst_sarv_rules.moc"
