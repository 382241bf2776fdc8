#pragma once

#include "xlsx_erro.h"
#include "xlsx_folha.h"
#include "xlsx_zip.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace dromik::xlsx {

// An XLSX workbook in memory: its sheets as read, and every part of the package, so that writing text
// cells into one sheet leaves the other sheets, the styles and the rest as they came.
class PastaDeTrabalho
{
public:
    // Reads the whole file at once; throws Erro on anything it cannot read safely.
    [[nodiscard]] static PastaDeTrabalho ler(const QByteArray &bytes, const Limites &limites = {});
    // A workbook without sheets, to write a first one into.
    [[nodiscard]] static PastaDeTrabalho nova();

    // In workbook order.
    [[nodiscard]] const QList<Folha> &folhas() const { return m_folhas; }
    // Writes the cells into the sheet named `folha` (case ignored), adding it when missing.
    void escrever(const QString &folha, const QList<TextoNaCelula> &celulas);
    [[nodiscard]] QByteArray bytes() const;

private:
    struct Referencia {
        QString nome;
        QString id; // sheetId
        QString parte;
    };
    struct Relacao {
        QString id;
        QString tipo;
        QString parte;
    };

    [[nodiscard]] QByteArray &dados(const QString &parte);
    [[nodiscard]] bool existe(const QString &parte) const;
    void lerEstrutura(const Limites &limites);
    [[nodiscard]] QList<Relacao> relacoes(const QString &parte) const;
    [[nodiscard]] QString relsDe(const QString &parte) const;
    int criarFolha(const QString &nome);
    void apagarDaCadeiaDeCalculo(const QString &idFolha, const QStringList &referencias);
    void removerParte(const QString &parte);

    QList<Parte> m_partes;
    QString m_workbook;
    QStringList m_compartilhadas;
    QList<Referencia> m_referencias;
    QList<Folha> m_folhas;
};

} // namespace dromik::xlsx
