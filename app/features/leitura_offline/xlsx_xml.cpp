/*
 * Provides the streaming XML layer for editing a part without building a tree: tokens are pulled
 * from a checked reader and copied to a writer, with elements skipped or inserted on the way. The
 * reader turns malformed input into an exception, so the loops that track nesting depth need no
 * error branch of their own. Cell references are also converted here, between the "AB12" form and
 * row and column numbers counted from 1.
 */
#include "xlsx_xml.h"

#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik::xlsx {

// The part name serves the error messages alone.
LeitorXml::LeitorXml(const QByteArray &dados, QString parte)
    : QXmlStreamReader(dados)
    , m_parte(std::move(parte))
{ }

// Use this instead of readNext(). After an error the reader keeps returning Invalid, so a loop
// waiting for an end tag would not finish without the exception. Built-in entities such as &amp;
// arrive as plain characters and are not affected.
QXmlStreamReader::TokenType LeitorXml::proximo()
{
    const TokenType token = readNext();
    if (token == DTD || token == EntityReference)
        throw Erro(tr3(u"a planilha declara um DTD ou entidades (%1), o que não é aceito"_s,
                       u"la planilla declara un DTD o entidades (%1), lo que no se acepta"_s,
                       u"the workbook declares a DTD or entities (%1), which is not accepted"_s)
                       .arg(m_parte));
    if (token == Invalid)
        throw Erro(tr3(u"parte danificada da planilha (%1: %2)"_s, u"parte dañada de la planilla (%1: %2)"_s,
                       u"damaged part of the workbook (%1: %2)"_s)
                       .arg(m_parte, errorString()));
    return token;
}

// Call it on a start tag; it stops on the matching end tag. Text of nested elements is included,
// so a "t" holding "a", then a child with "b", gives "ab".
QString LeitorXml::textoDoElemento()
{
    QString texto;
    for (int nivel = 1; nivel > 0;) {
        switch (proximo()) {
        case StartElement:
            ++nivel;
            break;
        case EndElement:
            --nivel;
            break;
        case Characters:
            texto += text();
            break;
        default:
            break;
        }
    }
    return texto;
}

// Stops on the end tag of the skipped element, so the caller's next token is whatever follows it
// and neither tag gets written.
void LeitorXml::pularElemento()
{
    for (int nivel = 1; nivel > 0;) {
        const TokenType token = proximo();
        nivel += token == StartElement ? 1 : token == EndElement ? -1 : 0;
    }
}

void copiarToken(const QXmlStreamReader &leitor, QXmlStreamWriter &escritor)
{
    switch (leitor.tokenType()) {
    case QXmlStreamReader::StartDocument:
        if (leitor.isStandaloneDocument())
            escritor.writeStartDocument(u"1.0"_s, true);
        else
            escritor.writeStartDocument();
        break;
    case QXmlStreamReader::EndDocument:
        escritor.writeEndDocument();
        break;
    case QXmlStreamReader::StartElement: {
        escritor.writeStartElement(leitor.qualifiedName().toString());
        // The reader reports namespace declarations apart from the attributes. Writing them as
        // plain attributes, with qualified names throughout, keeps the prefixes of the source.
        for (const QXmlStreamNamespaceDeclaration &ns : leitor.namespaceDeclarations()) {
            const QString nome = ns.prefix().isEmpty() ? u"xmlns"_s : u"xmlns:"_s + ns.prefix().toString();
            escritor.writeAttribute(nome, ns.namespaceUri().toString());
        }
        for (const QXmlStreamAttribute &atributo : leitor.attributes())
            escritor.writeAttribute(atributo.qualifiedName().toString(), atributo.value().toString());
        break;
    }
    case QXmlStreamReader::EndElement:
        escritor.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        if (leitor.isCDATA())
            escritor.writeCDATA(leitor.text().toString());
        else
            escritor.writeCharacters(leitor.text().toString());
        break;
    case QXmlStreamReader::Comment:
        escritor.writeComment(leitor.text().toString());
        break;
    case QXmlStreamReader::ProcessingInstruction:
        escritor.writeProcessingInstruction(leitor.processingInstructionTarget().toString(),
                                            leitor.processingInstructionData().toString());
        break;
    default:
        break;
    }
}

void copiarElemento(LeitorXml &leitor, QXmlStreamWriter &escritor)
{
    copiarToken(leitor, escritor);
    copiarConteudo(leitor, escritor);
}

// Expects the start tag to be written already. The depth changes before the copy, so the end tag
// that brings it to 0 is still written.
void copiarConteudo(LeitorXml &leitor, QXmlStreamWriter &escritor)
{
    for (int nivel = 1; nivel > 0;) {
        const auto token = leitor.proximo();
        nivel += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
        copiarToken(leitor, escritor);
    }
}

// Beside "x:sheets" the name "sheet" becomes "x:sheet"; without the prefix the new element could
// fall outside the namespace of its siblings.
QString comPrefixo(const QXmlStreamReader &modelo, const QString &nome)
{
    return modelo.prefix().isEmpty() ? nome : modelo.prefix().toString() + u':' + nome;
}

Erro foraDosLimites()
{
    return Erro(tr3(u"a planilha passa da linha 1.048.576 ou da coluna XFD"_s,
                    u"la planilla pasa de la fila 1.048.576 o de la columna XFD"_s,
                    u"the workbook goes past row 1,048,576 or column XFD"_s));
}

// Letters count in base 26 with A as 1: "AB12" gives 1, then 1 * 26 + 2 = 28, and row 12. Lower
// case is accepted; a "$", or a letter after the digits, throws.
Posicao lerReferencia(QStringView referencia)
{
    Posicao posicao;
    qsizetype i = 0;
    for (; i < referencia.size() && referencia[i].isLetter(); ++i) {
        const int letra = referencia[i].toUpper().unicode() - 'A';
        if (letra < 0 || letra > 25)
            throw foraDosLimites();
        posicao.coluna = posicao.coluna * 26 + letra + 1;
        // Checked after each letter, as the row is after each digit, so a long input is refused
        // before the number can overflow.
        if (posicao.coluna > ultimaColuna)
            throw foraDosLimites();
    }
    for (; i < referencia.size(); ++i) {
        const int digito = referencia[i].unicode() - '0';
        if (digito < 0 || digito > 9)
            throw foraDosLimites();
        posicao.linha = posicao.linha * 10 + digito;
        if (posicao.linha > ultimaLinha)
            throw foraDosLimites();
    }
    return posicao;
}

// Inverse of the letter loop above. There is no zero digit, hence the minus one: 28 gives "B",
// then 1 gives "A", so "AB"; 26 gives "Z". Zero or less gives an empty name.
QString nomeDaColuna(int coluna)
{
    QString nome;
    for (; coluna > 0; coluna = (coluna - 1) / 26)
        nome.prepend(QChar(u'A' + (coluna - 1) % 26));
    return nome;
}

QString referencia(int linha, int coluna)
{
    return nomeDaColuna(coluna) + QString::number(linha);
}

QByteArray reescreverXml(const QByteArray &dados, const QString &parte, const Ajuste &ajuste)
{
    LeitorXml leitor(dados, parte);
    QByteArray saida;
    QXmlStreamWriter escritor(&saida);
    bool acrescentou = false;
    for (;;) {
        const auto token = leitor.proximo();
        if (token == QXmlStreamReader::StartElement && ajuste.pular && ajuste.pular(leitor)) {
            leitor.pularElemento();
            continue;
        }
        // The insertion goes in once, just before the first matching end tag, and so becomes the
        // last content of that element. An empty element such as <sheets/> works too, since the
        // reader reports a start and an end for it.
        if (token == QXmlStreamReader::EndElement && !acrescentou && leitor.name() == ajuste.elementoFinal
            && ajuste.antesDoFim) {
            ajuste.antesDoFim(leitor, escritor);
            acrescentou = true;
        }
        copiarToken(leitor, escritor);
        if (token == QXmlStreamReader::EndDocument)
            return saida;
    }
}

} // namespace dromik::xlsx
