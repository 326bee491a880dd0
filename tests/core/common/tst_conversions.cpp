/*
 * Checks the text, number and date conversions of core/common against fixed tables, and checks
 * Real48 and DecimalDigits against references rebuilt here with the standard library over 220000
 * generated values. A parser must either return its value or raise a UserError with the exact
 * French message. The date tests pin Clock with Clock::Fixed, so texts without a year or century
 * take them from the fixed day. dateTextsAsQtDoes holds the record date writer and reader to
 * QDate's own formatting and parsing.
 */
#include "core/common/clock.h"
#include "core/common/conversions.h"
#include "core/common/decimaldigits.h"
#include "core/common/usererror.h"

#include <QRandomGenerator64>
#include <QTest>

#include <charconv>
#include <cmath>

namespace {

// What Real48 gives, worked out the long way: the value rounded to the 40 bits of a 6-byte
// real, then, from one significant digit up, the nearest decimal of that length that rounds
// to the same real.
double reel48Defini(double value) {
    // Rounds to 40 significant bits. frexp gives a mantissa in [0.5, 1); scaling it by 2^40 and
    // rounding with nearbyint, which ties to even in the default mode, keeps 40 bits; the exponent
    // is then put back. Exponents below -127 become zero: 1e-40 has exponent -132, which matches
    // the "underflow" row.
    const auto arrondi = [](double v) {
        int exposant = 0;
        const double mantisse = std::frexp(v, &exposant);
        return exposant < -127
                   ? 0.0
                   : std::ldexp(std::nearbyint(std::ldexp(mantisse, 40)), exposant - 40);
    };
    const double stored = arrondi(value);
    if (stored == 0)
        return 0.0;
    // Tries 1 to 17 significant digits. Scientific to_chars with precision - 1 writes exactly
    // precision digits, and the first candidate that rounds to the same 40-bit value, and stays
    // below 2^127, wins. For example, 0.1 + 0.2 and 0.3 share a 40-bit value, so 0.3 is returned
    // at one digit.
    for (int precision = 1; precision <= 17; ++precision) {
        char texte[40];
        const auto fin = std::to_chars(texte, texte + sizeof texte, stored,
                                       std::chars_format::scientific, precision - 1);
        double candidat = 0;
        std::from_chars(texte, fin.ptr, candidat);
        if (std::fabs(arrondi(candidat)) < std::ldexp(1.0, 127) && arrondi(candidat) == stored)
            return candidat;
    }
    // At 17 digits the candidate equals stored, so this is reached only when stored has been
    // rounded up to 2^127 or beyond.
    return stored;
}

// Amounts as typed and summed, the francs worked out of them, powers of two and their
// neighbours, and any double of the 6-byte real's range.
QList<double> valeursEprouvees() {
    // A fixed seed, so every run checks the same values.
    QRandomGenerator64 hasard(48);
    QList<double> valeurs;
    for (int i = 0; i < 20000; ++i) {
        // Whole cents in [-10^12, 10^12), which gives euro amounts up to ten thousand million with
        // two decimals.
        const double centimes =
            double(qint64(hasard.bounded(Q_UINT64_C(2000000000000))) - Q_INT64_C(1000000000000));
        // Powers of two from 2^-125 to 2^124, within the 6-byte real's range.
        const double puissance = std::ldexp(1.0, int(hasard.bounded(250)) - 125);
        // The top 53 random bits over 2^53 give a mantissa in [0, 1), so the last value pushed
        // lies in [0.5, 1) times the power.
        const double mantisse = double(hasard.generate() >> 11) / std::ldexp(1.0, 53);
        // Eleven values per round: amounts at several scales, an amount plus 0.1, its conversion
        // to francs, the double just toward zero, the power with its neighbours on both sides, and
        // a random double of the power's octave.
        valeurs << centimes / 100 << centimes / 10000 << centimes / 1e5 << centimes * 4099
                << centimes / 100 + 0.1 << centimes / 100 * 6.55957
                << std::nextafter(centimes / 100, 0.0) << puissance
                << std::nextafter(puissance, 0.0) << puissance * (1 + 0x1p-52)
                << (0.5 + mantisse / 2) * puissance;
    }
    return valeurs;
}

} // namespace

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "10007" << true << 10007;
        QTest::newRow("leading blanks") << "  42" << true << 42;
        QTest::newRow("negative") << "-12" << true << -12;
        // A leading $ reads the digits as hexadecimal: $1F is 31.
        QTest::newRow("hex") << "$1F" << true << 31;
        QTest::newRow("letter O") << "1O0" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("decimal") << "1,5" << false << 0;
        // 2^31 does not fit an int, while the next row's -2^31 does.
        QTest::newRow("overflow") << "2147483648" << false << 0;
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483648LL);
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        try {
            const int result = StrToInt(text);
            QVERIFY(ok);
            QCOMPARE(result, value);
        } catch (const UserError& e) {
            QVERIFY(!ok);
            QCOMPARE(e.message(), QString("'%1' n'est pas une valeur entière correcte").arg(text));
        }
    }

    void strToFloat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "1250,50" << true << 1250.5;
        QTest::newRow("blanks around") << "   12,5  " << true << 12.5;
        QTest::newRow("integer") << "7" << true << 7.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
        QTest::newRow("negative") << "-3,25" << true << -3.25;
        QTest::newRow("plus sign") << "+12,5" << true << 12.5;
        // A plus sign is accepted before a whole number as well as before a decimal.
        QTest::newRow("plus zero, as a whole number reads") << "+0" << true << 0.0;
        QTest::newRow("plus sign after blanks") << "  +,5E+1" << true << 5.0;
        QTest::newRow("two signs") << "+-1" << false << 0.0;
        QTest::newRow("two commas") << ",," << false << 0.0;
        QTest::newRow("point") << "1.5" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        // An exponent mark with no digits after it is refused.
        QTest::newRow("bare exponent") << "1E" << false << 0.0;
    }
    void strToFloat() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        try {
            const double result = StrToFloat(text);
            QVERIFY(ok);
            QCOMPARE(result, value);
        } catch (const UserError& e) {
            QVERIFY(!ok);
            QCOMPARE(e.message(),
                     QString("'%1' n'est pas une valeur flottante correcte").arg(text));
        }
    }

    void strToDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("full") << "07/03/2001" << QDate(2001, 3, 7);
        QTest::newRow("short parts") << "7/3/2001" << QDate(2001, 3, 7);
        QTest::newRow("two-digit year") << "01/02/26" << QDate(2026, 2, 1);
        QTest::newRow("day and month") << "25/12" << QDate(2026, 12, 25);
        QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
        // The empty date picture is not a date, so it raises the error like any other bad text.
        QTest::newRow("blank picture") << "  /  /    " << QDate();
        QTest::newRow("no leap day") << "29/02/2100" << QDate();
        QTest::newRow("month 13") << "01/13/2001" << QDate();
        QTest::newRow("text") << "demain" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void strToDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // The fixed day, 10 December 2026, supplies the year for "25/12" and the century for
        // "01/02/26".
        Clock::Fixed clock(QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
        try {
            QCOMPARE(StrToDate(text), date);
        } catch (const UserError& e) {
            QVERIFY(!date.isValid());
            QCOMPARE(e.message(), QString("'%1' n'est pas une date correcte").arg(text));
        }
    }

    // The record dates are written and read without Qt's date parser, and must give exactly
    // what it gives: every day of a few centuries, and texts near the shape.
    void dateTextsAsQtDoes() {
        const QString format = QStringLiteral("dd/MM/yyyy");
        // Steps one day at a time from 1901 to 2199 and 97 days at a time elsewhere, from year 1
        // up to 11999.
        for (QDate d(1, 1, 1); d.year() < 12000;
             d = d.addDays(d.year() > 1900 && d.year() < 2200 ? 1 : 97)) {
            QCOMPARE(DateToStr(d), d.toString(format));
            QCOMPARE(DateDeTexte(DateToStr(d)), QDate::fromString(DateToStr(d), format));
        }
        // An invalid date writes an empty text.
        QCOMPARE(DateToStr(QDate()), QString());
        // Texts that miss the dd/MM/yyyy shape by one detail: unpadded parts, blanks, other
        // separators, signed or short years, and impossible days.
        for (const char* texte :
             {"29/02/2024", "29/02/2100", "31/04/2026", "00/01/2026", "01/00/2026", "01/13/2026",
              "7/03/2026", "07/3/2026", " 07/03/2026", "07/03/2026 ", "07-03-2026", "07/03/0999",
              "07/03/26", "0a/03/2026", "07/03/+026", "07/03/-026", "", "  /  /    "})
            QCOMPARE(DateDeTexte(QString::fromUtf8(texte)),
                     QDate::fromString(QString::fromUtf8(texte), format));
    }
    void formatFloat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // As a double, 2.675 lies just below 2,675, as does 1.005 below 1,005, yet both rows
        // expect the upper result: rounding goes half away from zero on the decimal value.
        QTest::newRow("half away up") << "0.00" << 2.675 << "2,68";
        QTest::newRow("1.005") << "0.00" << 1.005 << "1,01";
        QTest::newRow("half away negative") << "0.00" << -2.675 << "-2,68";
        QTest::newRow("padding") << "0.00" << 1250.0 << "1250,00";
        QTest::newRow("zero") << "0.00" << 0.0 << "0,00";
        // A negative value that rounds to zero shows no minus sign.
        QTest::newRow("tiny negative") << "0.00" << -0.001 << "0,00";
        QTest::newRow("carry") << "0.00" << 9.999 << "10,00";
        QTest::newRow("sum artefact") << "0.00" << 0.1 + 0.2 << "0,30";
        QTest::newRow("one decimal") << "0.0" << 6.55957 << "6,6";
        QTest::newRow("one decimal half") << "0.0" << 0.25 << "0,3";
        // With "#", 2.5 rounds to 3, and zero gives an empty text.
        QTest::newRow("no decimal") << "#" << 2.5 << "3";
        QTest::newRow("no decimal zero") << "#" << 0.0 << "";
        // A "#" integer part drops the zero, so 0.5 gives ",50".
        QTest::newRow("optional integer") << "#.00" << 0.5 << ",50";
        QTest::newRow("optional integer large") << "#.00" << 1234.567 << "1234,57";
        QTest::newRow("large") << "0.00" << 123456789.125 << "123456789,13";
    }
    void formatFloat() {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatFloat(format, value), text);
    }

    void floatToStr_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 100.0 << "100";
        QTest::newRow("decimal") << 6.55957 << "6,55957";
        QTest::newRow("artefact") << 0.1 + 0.2 << "0,3";
        QTest::newRow("negative") << -12.5 << "-12,5";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("small") << 0.0001 << "0,0001";
        // Fifteen significant digits at most: 1E-6 and 1E20 switch to the exponent form, while
        // 0,0001 stays plain.
        QTest::newRow("tiny") << 0.000001 << "1E-6";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("huge") << 1e20 << "1E20";
        QTest::newRow("rounded to 15") << 2.0 / 3.0 << "0,666666666666667";
    }
    void floatToStr() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FloatToStr(value), text);
    }

    void real48_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("exact") << 1250.5 << 1250.5;
        QTest::newRow("decimal kept") << 2.675 << 2.675;
        QTest::newRow("euro rate") << 6.55957 << 6.55957;
        // 1/3 rounded to 40 bits is given as the shortest decimal with that same 40-bit value,
        // 0.3333333333335.
        QTest::newRow("12 digits cut") << 1.0 / 3.0 << 0.3333333333335;
        QTest::newRow("sum artefact") << 0.1 + 0.2 << 0.3;
        QTest::newRow("underflow") << 1e-40 << 0.0;
    }
    void real48() {
        QFETCH(double, value);
        QFETCH(double, stored);
        QCOMPARE(Real48(value), stored);
        // Real48 keeps 2.675 as its decimal, so formatting it to two places still gives 2,68.
        QCOMPARE(FormatFloat("0.00", Real48(2.675)), QString("2,68"));
    }

    // Real48 as worked out the long way.
    void real48AsDefined() {
        // The failing value is printed with 17 significant digits, which is enough to reproduce it
        // exactly.
        for (double v : valeursEprouvees())
            if (reel48Defini(v) != Real48(v))
                QFAIL(qPrintable(QString::number(v, 'g', 17)));
    }

    // The digits of a double are those of its shortest decimal, as the standard library
    // writes it.
    void decimalDigitsAsShortest() {
        for (double v : valeursEprouvees()) {
            char texte[40];
            // Without a precision, to_chars writes the shortest text that reads back to the same
            // double.
            const auto fin =
                std::to_chars(texte, texte + sizeof texte, v, std::chars_format::scientific);
            const std::string ecrit(texte, fin.ptr);
            const std::size_t e = ecrit.find('e');
            std::string chiffres;
            // Keeps only the digits before the 'e', dropping the sign and the decimal point.
            for (std::size_t i = 0; i < e; ++i)
                if (ecrit[i] >= '0' && ecrit[i] <= '9')
                    chiffres += ecrit[i];
            while (!chiffres.empty() && chiffres.back() == '0')
                chiffres.pop_back();
            const DecimalDigits d = DecimalDigits::of(v);
            // DecimalDigits reads as 0.d1d2... times 10^exponent, one more than the scientific
            // exponent: 1250.5 writes 1.2505e+03, which gives digits "12505" and exponent 4.
            if (d.negative != (v < 0) || d.digits != chiffres ||
                d.exponent != std::stoi(ecrit.substr(e + 1)) + 1)
                QFAIL(ecrit.c_str());
        }
    }

    // The 6-byte real holds up to 2^127 - 2^87 (about 1,7014E38); beyond, the runtime's message.
    void real48Range_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("deborde");
        QTest::newRow("1,5E38") << 1.5e38 << false;
        QTest::newRow("1,6E38") << 1.6e38 << false;
        QTest::newRow("-1,7E38") << -1.7e38 << false;
        // (1 - 2^-40)·2^127, the largest 40-bit mantissa below 2^127.
        QTest::newRow("largest") << std::ldexp(1.0, 127) - std::ldexp(1.0, 87) << false;
        // Its mantissa, 1 - 2^-47, rounds up to 1 at 40 bits, which gives 2^127 and overflows.
        QTest::newRow("rounds up to 2^127") << std::ldexp(1.0, 127) - std::ldexp(1.0, 80) << true;
        QTest::newRow("1,71E38") << 1.71e38 << true;
    }
    void real48Range() {
        QFETCH(double, value);
        QFETCH(bool, deborde);
        try {
            const double stored = Real48(value);
            QVERIFY(!deborde);
            // 40 bits keep the value within 2^-40 of itself, about 9.1e-13, which is under 1e-12.
            QVERIFY(std::fabs(stored - value) <= std::fabs(value) * 1e-12);
        } catch (const UserError& e) {
            QVERIFY(deborde);
            QCOMPARE(e.message(), QString("Débordement de virgule flottante"));
        }
    }

    void monthNames() {
        QCOMPARE(NomMois(1), QString("Janvier"));
        QCOMPARE(NomMois(2), QString("Février"));
        QCOMPARE(NomMois(8), QString("Août"));
        QCOMPARE(NomMois(12), QString("Décembre"));
        // A month outside 1 to 12 gives an empty name.
        QCOMPARE(NomMois(13), QString());
    }

    void fixedClock() {
        const QDateTime fixed(QDate(2001, 3, 7), QTime(8, 30));
        {
            Clock::Fixed clock(fixed);
            QCOMPARE(Clock::now(), fixed);
            QCOMPARE(Clock::today(), QDate(2001, 3, 7));
        }
        // Once clock goes out of scope, Clock gives the real day again.
        QVERIFY(Clock::today() != QDate(2001, 3, 7));
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
