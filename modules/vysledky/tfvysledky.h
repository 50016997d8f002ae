#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class Progress;
class QPushButton;
class QRadioButton;
class Results;
namespace publishing {
struct Written;
}

// The window "Výsledky soutěže": the results book, the letters to the
// growers and the spreadsheet of the results, written into the texts
// directory with the catalogue settings of the exhibition.
class TFVysledky : public QDialog {
    Q_OBJECT
public:
    TFVysledky(const QString& exhibitionDir, const QString& textsDir, int wineYear, int scale,
               QWidget* parent = nullptr);
    ~TFVysledky() override;

    QPushButton* BKniha = nullptr;
    QPushButton* BDopisy = nullptr;
    QRadioButton* RBJedenSoubor = nullptr;
    QRadioButton* RBKazdyZvlast = nullptr;
    QPushButton* BTabulka = nullptr;

private slots:
    void KonecClick();
    void BKnihaClick();
    void BDopisyClick();
    void BTabulkaClick();

private:
    // The results gathered at the first command and kept while the window is open.
    const Results* results();
    void report(const publishing::Written& written);
    using Output = std::function<publishing::Written(const Results&, Progress&)>;
    // Gathers the results (once) and writes one output with the progress window.
    void publish(const Output& output);

    QString exhibitionDir_;
    QString textsDir_;
    int wineYear_;
    int scale_;
    std::unique_ptr<Results> results_;
};
