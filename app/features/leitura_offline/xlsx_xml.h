#pragma once

#include "xlsx_erro.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace dromik::xlsx {

// A reader of one part that refuses any DTD (so no entity is declared, expanded or fetched) and turns a
// malformed part into an Erro naming it.
class LeitorXml : public QXmlStreamReader
{
public:
    LeitorXml(const QByteArray &dados, QString parte);

    // The next token; throws on a DTD or a malformed document.
    TokenType proximo();
    // The text of the current element's descendants, joined (the cursor ends on its end element).
    [[nodiscard]] QString textoDoElemento();
    void pularElemento();

private:
    QString m_parte;
};

// Writes the reader's current token as it came, prefixes included.
void copiarToken(const QXmlStreamReader &leitor, QXmlStreamWriter &escritor);
// Copies the element the reader stands on and all it holds.
void copiarElemento(LeitorXml &leitor, QXmlStreamWriter &escritor);
// Copies what the element the reader stands on holds, and its end.
void copiarConteudo(LeitorXml &leitor, QXmlStreamWriter &escritor);
// The element's name with the prefix of `modelo` ("x:row" next to "x:sheetData").
[[nodiscard]] QString comPrefixo(const QXmlStreamReader &modelo, const QString &nome);

// "AB12" -> column 28, row 12 (1-based); 0 for a missing part. Throws past XFD or row 1,048,576.
struct Posicao {
    int linha = 0;
    int coluna = 0;
};
[[nodiscard]] Posicao lerReferencia(QStringView referencia);
[[nodiscard]] QString nomeDaColuna(int coluna);
[[nodiscard]] QString referencia(int linha, int coluna);
[[nodiscard]] Erro foraDosLimites();

// Copies a part, leaving out the elements `pular` picks and letting `antesDoFim` add children just before
// the end of the first element named `elementoFinal`.
struct Ajuste {
    QString elementoFinal;
    std::function<void(const QXmlStreamReader &, QXmlStreamWriter &)> antesDoFim;
    std::function<bool(const QXmlStreamReader &)> pular;
};
[[nodiscard]] QByteArray reescreverXml(const QByteArray &dados, const QString &parte, const Ajuste &ajuste);

} // namespace dromik::xlsx
