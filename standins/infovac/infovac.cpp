/*
 * Provides a file's version text and the modal About window. BinaryFileVersionShort writes a
 * compiled-in version or build string into the caller's buffer, checking only that the path names
 * an existing file. DLLInfovac builds a form of labels from the texts passed in and gets the
 * version row through the QString wrapper. It then blocks in exec until OK is pressed.
 */
#include "infovac.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

void BinaryFileVersionShort(const char* path, uint8_t version, char* out, int32_t outSize) {
    // A null or empty buffer is left untouched. Any other buffer always ends up NUL-terminated,
    // and it is empty when the path is missing.
    if (!out || outSize <= 0)
        return;
    out[0] = '\0';
    if (!path || !QFileInfo(QString::fromUtf8(path)).isFile())
        return;
    // The text comes from the build, not from the file, so every existing path gives the same
    // result. Any non-zero version selects KV_VERSION.
    const char* text = version ? KV_VERSION : KV_BUILD;
    // strncpy copies at most outSize - 1 bytes and may leave the text unterminated, so the last
    // byte is set by hand; for example, outSize 4 copies at most 3 bytes.
    std::strncpy(out, text, static_cast<size_t>(outSize) - 1);
    out[outSize - 1] = '\0';
}

void DLLInfovac(QWidget* app, const char* maker, const char* author, const char* title, const char* date,
                const char* web, const char* email, const char* executable, uint8_t showVersion) {
    // A null argument becomes an empty text.
    const auto text = [](const char* value) { return QString::fromUtf8(value ? value : ""); };
    QDialog about(app);
    about.setObjectName(QStringLiteral("FInfovac"));
    about.setWindowTitle(QStringLiteral("O programu ") + text(title));

    // These are created without parents and become children of the dialog once the outer layout is
    // installed on it.
    auto* form = new QFormLayout;
    auto* name = new QLabel(text(title));
    name->setObjectName(QStringLiteral("LTitle"));
    QFont big = name->font();
    big.setBold(true);
    big.setPixelSize(22);
    name->setFont(big);
    form->addRow(name);
    const QString exe = text(executable);
    const auto addRow = [form](const QString& label, const QString& objectName, const QString& value) {
        auto* field = new QLabel(value);
        field->setObjectName(objectName);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label, field);
    };
    // showVersion chooses both the row caption and which text is fetched.
    addRow(showVersion ? QStringLiteral("Verze:") : QStringLiteral("Sestavení:"), QStringLiteral("LVersion"),
           binaryFileVersionShort(exe, showVersion != 0));
    addRow(QStringLiteral("Datum:"), QStringLiteral("LDate"), text(date));
    addRow(QStringLiteral("Výrobce:"), QStringLiteral("LMaker"), text(maker));
    addRow(QStringLiteral("Autor:"), QStringLiteral("LAuthor"), text(author));
    addRow(QStringLiteral("Web:"), QStringLiteral("LWeb"), text(web));
    addRow(QStringLiteral("E-mail:"), QStringLiteral("LEmail"), text(email));
    addRow(QStringLiteral("Program:"), QStringLiteral("LExecutable"), exe);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    auto* layout = new QVBoxLayout(&about);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog lives on the stack, and exec blocks until OK accepts it.
    about.exec();
}
