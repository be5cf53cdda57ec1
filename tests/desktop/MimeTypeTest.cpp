// The scheme-file type as desktop programs see it once our MIME package is installed
// (the test's XDG_DATA_DIRS holds the package beside the system's database).
#include <QMimeDatabase>
#include <QMimeType>
#include <QtTest>

namespace {

const QString kSchemeType = QStringLiteral("application/x-lumetrix-scheme");

} // namespace

class MimeTypeTest final : public QObject {
    Q_OBJECT

private slots:
    void typeIsKnownAsText();
    void byName_data();
    void byName();
    void byContent_data();
    void byContent();
};

// The database gives back an invalid type for a name it does not know, so the first check fails
// before the others read an empty type; the type must also count as plain text and offer "qvn" as
// its suffix.
void MimeTypeTest::typeIsKnownAsText()
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(kSchemeType);
    QVERIFY(type.isValid());
    QVERIFY(type.inherits(QStringLiteral("text/plain")));
    QVERIFY(!type.comment().isEmpty());
    QCOMPARE(type.preferredSuffix(), QStringLiteral("qvn"));
}

void MimeTypeTest::byName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isScheme");
    // Case, non-Latin letters and a folder must not matter. Only the last extension decides, so
    // "blue.qvn.txt" must not be taken for a scheme.
    QTest::newRow("upper-case extension") << QStringLiteral("蓝色.QVN") << true;
    QTest::newRow("lower-case extension") << QStringLiteral("blue.qvn") << true;
    QTest::newRow("mixed case") << QStringLiteral("Blue.Qvn") << true;
    QTest::newRow("in a folder") << QStringLiteral("/home/user/方案/all.QVN") << true;
    QTest::newRow("extension only in the middle") << QStringLiteral("blue.qvn.txt") << false;
    QTest::newRow("style sheet") << QStringLiteral("page.css") << false;
}

void MimeTypeTest::byName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isScheme);
    // MatchExtension goes by the name alone and never opens the file, so none of these paths need
    // to exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    QCOMPARE(type.name() == kSchemeType, isScheme);
}

void MimeTypeTest::byContent_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("isScheme");
    // The true rows begin with a [KIND] section. The false row holds KIND only as a key under
    // another section, so matching on the bare word would fail that row.
    QTest::newRow("scheme as saved")
        << QByteArray("[KIND]\r\nVALUE=scroll\r\n[COLORSETTING]\r\nVALUE1=#D4D0C8\r\n") << true;
    QTest::newRow("kind section only") << QByteArray("[KIND]\r\nVALUE=all\r\n") << true;
    QTest::newRow("another INI file") << QByteArray("[Settings]\r\nKIND=scroll\r\n") << false;
}

void MimeTypeTest::byContent()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, isScheme);
    // mimeTypeForData has only the bytes to go by, with no file name.
    QCOMPARE(QMimeDatabase().mimeTypeForData(data).name() == kSchemeType, isScheme);
}

QTEST_GUILESS_MAIN(MimeTypeTest)
#include "MimeTypeTest.moc"
