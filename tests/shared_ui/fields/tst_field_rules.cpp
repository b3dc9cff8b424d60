/*
 * Data-driven unit tests for the field rules the shared UI kit applies outside QML: the spacing
 * formatter, the conversion of other digit systems to Western digits, the length limit, the
 * validator that runs spacing and the limit together, and the email validator's order of checks.
 * Each `_data` slot fills a QTest table whose rows the slot of the same name fetches by column
 * name, so the column names and types in each pair must match.
 */
#include <QTest>
#include <optional>

#include "runner/test_registry.h"
#include "shared_ui/fields/email_field_validator.h"
#include "shared_ui/fields/formatting_validator.h"
#include "shared_ui/fields/length_limit.h"
#include "shared_ui/fields/spacing_text_input_formatter.h"
#include "shared_ui/fields/western_digits.h"

namespace tst_field_rules {

using namespace kestrix::shared_ui;

using OptionalText = std::optional<QString>;

class TestFieldRules : public QObject {
  Q_OBJECT

 private slots:
  // Rows give the text after an edit and the text the formatter must show: blanks and tabs are
  // dropped, then one blank goes between each pair of characters, so "1 23 4" (a separator
  // deleted) is rebuilt as "1 2 3 4" and an all-blank entry becomes empty.
  void spacingFormatter_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed") << "1234" << "1 2 3 4";
    QTest::newRow("pasted with blanks") << "12 34" << "1 2 3 4";
    QTest::newRow("leading and trailing blanks") << " 12 " << "1 2";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("blank run") << "1   2" << "1 2";
    QTest::newRow("separator deleted") << "1 23 4" << "1 2 3 4";
    QTest::newRow("tab") << "1\t2" << "1 2";
    QTest::newRow("letters") << "ab" << "a b";
  }
  void spacingFormatter() {
    QFETCH(QString, input);
    QFETCH(QString, shown);
    // The old value "x" and the new cursor 1 appear in no expected result; every row expects the
    // cursor at the end of the formatted text, e.g. 7 for "1 2 3 4".
    const EditingValue result = SpacingTextInputFormatter::formatEditUpdate({QStringLiteral("x"), 0}, {input, 1});
    QCOMPARE(result.text, shown);
    QCOMPARE(result.cursor, int(shown.size()));
  }

  // Every digit of the three systems, and nothing beside them (the characters next to each
  // run, other digit systems and letters stay).
  void westernDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    QTest::newRow("Western") << "0123456789" << "0123456789";
    QTest::newRow("Arabic-Indic") << QStringLiteral("\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669")
                                  << "0123456789";
    QTest::newRow("Extended Arabic-Indic")
        << QStringLiteral("\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9") << "0123456789";
    QTest::newRow("neighbours, Devanagari, letters") << QStringLiteral("\u065F\u066A\u06EF\u06FA\u0966a /")
                                                     << QStringLiteral("\u065F\u066A\u06EF\u06FA\u0966a /");
  }
  void westernDigits() {
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QCOMPARE(kestrix::shared_ui::westernDigits(typed), read);
  }

  void lengthLimit_data() {
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("result");
    // The maximum counts the shown text with its blanks, so 7 fits four spaced characters, and 0
    // means no limit. An old text already at the maximum refuses the new one and is returned;
    // otherwise the new text is cut, e.g. "1 2 3 4 5 6" to 7 gives "1 2 3 4".
    QTest::newRow("within") << "1 2" << "1 2 3" << 7 << "1 2 3";
    QTest::newRow("full refuses more") << "1 2 3 4" << "1 2 3 4 5" << 7 << "1 2 3 4";
    QTest::newRow("not full is cut") << "1" << "1 2 3 4 5 6" << 7 << "1 2 3 4";
    QTest::newRow("no limit") << "" << "123456789" << 0 << "123456789";
    // Lengths count whole characters; a cut never halves one.
    QTest::newRow("an emoji is one character") << "ab" << QString::fromUtf8("ab😀") << 3 << QString::fromUtf8("ab😀");
    QTest::newRow("an emoji is not halved") << "" << QString::fromUtf8("a😀😀") << 2 << QString::fromUtf8("a😀");
    QTest::newRow("an accent stays with its letter")
        << "" << QStringLiteral(u"abe\u0301x") << 3 << QStringLiteral(u"abe\u0301");
  }
  void lengthLimit() {
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(int, maximum);
    QFETCH(QString, result);
    QCOMPARE(limitLength(oldText, newText, maximum), result);
  }

  // One validate call spaces and then limits, rewriting text and pos in place: "1234" with pos 4
  // becomes "1 2 3 4" with pos 7, and a fifth character typed onto that full value is refused.
  void codeFieldPipelineRefusesAFifthCharacter() {
    FormattingValidator validator;
    validator.setSpacing(true);
    validator.setMaximumLength(7);
    QString text = QStringLiteral("1234");
    int pos = 4;
    QCOMPARE(validator.validate(text, pos), QValidator::Acceptable);
    QCOMPARE(text, QStringLiteral("1 2 3 4"));
    QCOMPARE(pos, 7);
    text = QStringLiteral("1 2 3 45");
    pos = 8;
    validator.validate(text, pos);
    QCOMPARE(text, QStringLiteral("1 2 3 4"));
  }

  // Rows fix the order of checks: empty text never has an error, nothing is checked while
  // validating is off, and with it on a custom validator, when given, replaces the syntax check,
  // so "nobody" passes and only the custom message can come back.
  void emailValidatorOrder_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("needValidating");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<OptionalText>("error");
    const OptionalText none;
    const OptionalText invalid = QStringLiteral("Email is not valid");
    const OptionalText customError = QStringLiteral("Already monitored");
    QTest::newRow("empty, validating") << "" << true << false << none;
    QTest::newRow("empty, custom") << "" << true << true << none;
    QTest::newRow("invalid, not validating") << "nobody" << false << false << none;
    QTest::newRow("invalid, validating") << "nobody" << true << false << invalid;
    QTest::newRow("valid, validating") << "a@b.io" << true << false << none;
    QTest::newRow("custom replaces syntax: invalid passes") << "nobody" << true << true << none;
    QTest::newRow("custom replaces syntax: its message") << "taken@b.io" << true << true << customError;
    QTest::newRow("custom, not validating") << "taken@b.io" << false << true << none;
  }
  void emailValidatorOrder() {
    QFETCH(QString, value);
    QFETCH(bool, needValidating);
    QFETCH(bool, custom);
    QFETCH(OptionalText, error);
    // Left empty unless the row asks for a custom rule; the rows with custom false then expect the
    // built-in syntax message.
    EmailFieldValidator::CustomValidator validator;
    if (custom) {
      validator = [](const QString& text) -> OptionalText {
        if (text.startsWith(QLatin1String("taken"))) return QStringLiteral("Already monitored");
        return std::nullopt;
      };
    }
    QCOMPARE(EmailFieldValidator::validate(value, needValidating, validator), error);
  }
};

KESTRIX_CORE_TEST(TestFieldRules)

}  // namespace tst_field_rules

#include "tst_field_rules.moc"
