/*
 * Reads a worksheet's XML into rows of texts, and rewrites it with cell edits while copying the
 * rest. lerFolha gathers the cells that hold a value and resolves shared strings. reescreverFolha
 * checks the edits, runs over the sheet once to find its final range, and then has Reescritor
 * stream it from reader to writer, putting each edit in as its position goes by. Both directions
 * number rows and columns with the same helpers, so a cell without a reference gets the same
 * position in each. Positions beyond the sheet's limits throw.
 */
#include "xlsx_folha.h"

#include "localization/tr3.h"
#include "xlsx_xml.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace dromik::xlsx {

namespace {

using Edicoes = std::map<int, std::map<int, std::optional<QString>>>;

// The text of a string item (<si> or <is>): its runs joined, the phonetic hints left out.
QString textoDeString(LeitorXml &leitor)
{
    QString texto;
    // The reader stands on the item's start, hence level 1. Skipping an element or taking its text
    // also consumes its end, so only wrappers such as a run raise the level. Two runs holding AB
    // and 1 give AB1.
    for (int nivel = 1; nivel > 0;) {
        const auto token = leitor.proximo();
        if (token == QXmlStreamReader::StartElement) {
            if (leitor.name() == "rPh"_L1)
                leitor.pularElemento();
            else if (leitor.name() == "t"_L1)
                texto += leitor.textoDoElemento();
            else
                ++nivel;
        } else if (token == QXmlStreamReader::EndElement) {
            --nivel;
        }
    }
    return texto;
}

int numeroDaLinha(const QXmlStreamReader &leitor, int anterior)
{
    // The reference is optional: a row without one follows the row before it, 5 after 4. Callers
    // start at 0, so a first row without a reference is row 1.
    const auto r = leitor.attributes().value("r"_L1);
    if (r.isEmpty()) {
        if (anterior + 1 > ultimaLinha)
            throw foraDosLimites();
        return anterior + 1;
    }
    bool ok = false;
    const qint64 numero = r.toLongLong(&ok);
    if (!ok || numero < 1 || numero > ultimaLinha)
        throw foraDosLimites();
    return int(numero);
}

int colunaDaCelula(const QXmlStreamReader &leitor, int anterior)
{
    const auto r = leitor.attributes().value("r"_L1);
    if (r.isEmpty()) {
        if (anterior + 1 > ultimaColuna)
            throw foraDosLimites();
        return anterior + 1;
    }
    // Only the column is taken from the reference; the row is the enclosing element's. A cell
    // marked C7 inside row 5 counts as row 5, column 3.
    const int coluna = lerReferencia(r).coluna;
    if (coluna < 1)
        throw foraDosLimites();
    return coluna;
}

std::optional<QString> valorDaCelula(LeitorXml &leitor, const QStringList &compartilhadas)
{
    // Copied before the loop, because the attributes belong to the current token and are gone once
    // the reader moves on.
    const QString tipo = leitor.attributes().value("t"_L1).toString();
    std::optional<QString> v;
    std::optional<QString> inline_;
    for (int nivel = 1; nivel > 0;) {
        const auto token = leitor.proximo();
        if (token == QXmlStreamReader::StartElement) {
            if (leitor.name() == "v"_L1)
                v = leitor.textoDoElemento();
            else if (leitor.name() == "is"_L1)
                inline_ = textoDeString(leitor);
            else
                leitor.pularElemento();
        } else if (token == QXmlStreamReader::EndElement) {
            --nivel;
        }
    }
    if (tipo == "inlineStr"_L1)
        return inline_;
    // A cell that has only a style ends here. It is no value, so it does not use up the caller's
    // cell budget.
    if (!v)
        return std::nullopt;
    if (tipo == "s"_L1) {
        bool ok = false;
        const int indice = v->trimmed().toInt(&ok);
        if (!ok || indice < 0 || indice >= compartilhadas.size())
            throw Erro(tr3(u"a planilha cita um texto que não existe"_s, u"la planilla cita un texto que no existe"_s,
                           u"the workbook refers to a missing string"_s));
        return compartilhadas.at(indice);
    }
    if (tipo == "b"_L1)
        return v->trimmed() == "1"_L1 ? u"TRUE"_s : u"FALSE"_s;
    if (tipo.isEmpty() || tipo == "n"_L1) // an empty value is a formula never calculated
        return v->trimmed().isEmpty() ? std::nullopt : std::optional(textoDoNumero(v->trimmed()));
    return v; // str (a formula's text), e (an error such as #DIV/0!), d (an ISO date)
}

void celulaNova(const QString &prefixo, int linha, int coluna, const QString &estilo, const QString &texto,
                QXmlStreamWriter &escritor)
{
    // Names are written as plain qualified text, so the sheet's own prefix has to be repeated:
    // where the sheet uses x, the cell is x:c.
    const auto nome = [&](const char *local) { return prefixo + QLatin1StringView(local); };
    escritor.writeStartElement(nome("c"));
    escritor.writeAttribute(u"r"_s, referencia(linha, coluna));
    if (!estilo.isEmpty())
        escritor.writeAttribute(u"s"_s, estilo);
    // The text goes inside the cell itself, so an edit needs no new entry in the shared strings.
    escritor.writeAttribute(u"t"_s, u"inlineStr"_s);
    escritor.writeStartElement(nome("is"));
    escritor.writeStartElement(nome("t"));
    // Without this, spaces at the start or end of the text could be dropped by whoever opens the
    // workbook.
    escritor.writeAttribute(u"xml:space"_s, u"preserve"_s);
    escritor.writeCharacters(texto);
    escritor.writeEndElement();
    escritor.writeEndElement();
    escritor.writeEndElement();
}

// Writes the cells of `edicoes` up to (not including) column `ate`, and takes them out.
void escreverCelulas(const QString &prefixo, int linha, std::map<int, std::optional<QString>> &edicoes, int ate,
                     QXmlStreamWriter &escritor)
{
    for (auto it = edicoes.begin(); it != edicoes.end() && it->first < ate;) {
        // A removal writes nothing, yet its entry is erased too, so that it is not met again at
        // the next column.
        if (it->second)
            celulaNova(prefixo, linha, it->first, {}, *it->second, escritor);
        it = edicoes.erase(it);
    }
}

void escreverLinhasNovas(const QString &prefixo, Edicoes &edicoes, int ate, QXmlStreamWriter &escritor)
{
    for (auto it = edicoes.begin(); it != edicoes.end() && it->first < ate;) {
        // A row that holds only removals is not created: there is nothing in the sheet to remove.
        const bool temTexto = std::any_of(it->second.begin(), it->second.end(),
                                          [](const auto &celula) { return celula.second.has_value(); });
        if (temTexto) {
            escritor.writeStartElement(prefixo + "row"_L1);
            escritor.writeAttribute(u"r"_s, QString::number(it->first));
            escreverCelulas(prefixo, it->first, it->second, ultimaColuna + 1, escritor);
            escritor.writeEndElement();
        }
        it = edicoes.erase(it);
    }
}

// The position is always written out, even where the source left it implied: a row or cell
// inserted before it would otherwise shift it. The spans hint is dropped from edited rows, as new
// cells may lie outside the columns it names; the format allows its absence.
void abrirComReferencia(const QXmlStreamReader &leitor, const QString &ref, bool semSpans, QXmlStreamWriter &escritor)
{
    escritor.writeStartElement(leitor.qualifiedName().toString());
    escritor.writeAttribute(u"r"_s, ref);
    for (const QXmlStreamAttribute &atributo : leitor.attributes()) {
        if (atributo.qualifiedName() == "r"_L1 || (semSpans && atributo.qualifiedName() == "spans"_L1))
            continue;
        escritor.writeAttribute(atributo.qualifiedName().toString(), atributo.value().toString());
    }
}

// Merges the edits into the sheet in a single forward pass. Edits are kept sorted by row and
// column and leave the maps as they are handled, so what remains is what still has to be placed.
// An object serves one run, since executar moves the result out.
class Reescritor
{
public:
    Reescritor(const QByteArray &dados, const QString &parte, Edicoes edicoes)
        : m_leitor(dados, parte)
        , m_escritor(&m_saida.dados)
        , m_edicoes(std::move(edicoes))
    { }

    FolhaReescrita executar(const QString &dimensao)
    {
        for (;;) {
            const auto token = m_leitor.proximo();
            if (token == QXmlStreamReader::StartElement && m_leitor.name() == "dimension"_L1) {
                m_escritor.writeStartElement(m_leitor.qualifiedName().toString());
                for (const QXmlStreamAttribute &atributo : m_leitor.attributes())
                    m_escritor.writeAttribute(atributo.qualifiedName().toString(),
                                              atributo.qualifiedName() == "ref"_L1 ? dimensao
                                                                                   : atributo.value().toString());
                // Only the start was written here; the end comes round as an ordinary token and is
                // copied.
                continue;
            }
            copiarToken(m_leitor, m_escritor);
            // The start tag has just been copied. dados consumes everything up to the matching end
            // and writes that end itself.
            if (token == QXmlStreamReader::StartElement && m_leitor.name() == "sheetData"_L1)
                dados();
            if (token == QXmlStreamReader::EndDocument)
                return std::move(m_saida);
        }
    }

private:
    void dados()
    {
        const QString prefixo = m_leitor.prefix().isEmpty() ? QString() : m_leitor.prefix().toString() + u':';
        int linha = 0;
        while (ateOProximo("row"_L1)) {
            linha = numeroDaLinha(m_leitor, linha);
            // Rows must stay in ascending order, so new ones go in before the existing row that
            // follows them. With rows 2 and 5 in the sheet and edits for 3 and 5, reaching row 5
            // first writes row 3 and then merges the edits of 5.
            escreverLinhasNovas(prefixo, m_edicoes, linha, m_escritor);
            std::map<int, std::optional<QString>> celulas;
            if (auto it = m_edicoes.find(linha); it != m_edicoes.end()) {
                celulas = std::move(it->second);
                // Taken out of the map, or the next call to escreverLinhasNovas would write the
                // row a second time.
                m_edicoes.erase(it);
            }
            abrirComReferencia(m_leitor, QString::number(linha), !celulas.empty(), m_escritor);
            // The local row number hides the method of the same name, hence the explicit this.
            this->linha(prefixo, linha, celulas);
        }
        // What is left lies after the last existing row; for a sheet without rows that is all the
        // edits. The limit is exclusive, hence the plus one.
        escreverLinhasNovas(prefixo, m_edicoes, ultimaLinha + 1, m_escritor);
        m_escritor.writeEndElement();
    }

    void linha(const QString &prefixo, int numero, std::map<int, std::optional<QString>> &celulas)
    {
        int coluna = 0;
        while (ateOProximo("c"_L1)) {
            coluna = colunaDaCelula(m_leitor, coluna);
            // The same merge as for rows, by column. In a row with A and D and edits for B and D,
            // reaching D writes B first and then replaces D.
            escreverCelulas(prefixo, numero, celulas, coluna, m_escritor);
            const QString ref = referencia(numero, coluna);
            const auto editada = celulas.find(coluna);
            if (editada == celulas.end()) {
                abrirComReferencia(m_leitor, ref, false, m_escritor);
                copiarConteudo(m_leitor, m_escritor);
                continue;
            }
            // Read before temFormula, which moves the reader past the cell. The new cell keeps the
            // old one's format this way.
            const QString estilo = m_leitor.attributes().value("s"_L1).toString();
            if (temFormula())
                m_saida.formulasApagadas.append(ref);
            // Without a text nothing is written, so the cell disappears together with its style. A
            // lost formula has been noted by then in either case.
            if (editada->second)
                celulaNova(prefixo, numero, coluna, estilo, *editada->second, m_escritor);
            celulas.erase(editada);
        }
        escreverCelulas(prefixo, numero, celulas, ultimaColuna + 1, m_escritor);
        m_escritor.writeEndElement();
    }

    // Copies what comes before the parent's next child named `nome` (true: the reader stands on it) or before
    // the parent's end (false: the end is left to the caller).
    bool ateOProximo(QLatin1StringView nome)
    {
        for (;;) {
            const auto token = m_leitor.proximo();
            if (token == QXmlStreamReader::EndElement)
                return false;
            if (token == QXmlStreamReader::StartElement && m_leitor.name() == nome)
                return true;
            // Copied whole, so the reader is always back at the parent's level: a nested element
            // of the same name is not taken for a match, and the first end seen is the parent's.
            if (token == QXmlStreamReader::StartElement)
                copiarElemento(m_leitor, m_escritor);
            else
                copiarToken(m_leitor, m_escritor);
        }
    }

    // Skips the current element's content; whether it held a formula.
    bool temFormula()
    {
        bool formula = false;
        // Runs to the cell's end even after a formula was found, because ateOProximo has to
        // continue right behind the cell.
        for (int nivel = 1; nivel > 0;) {
            const auto token = m_leitor.proximo();
            if (token == QXmlStreamReader::StartElement) {
                formula = formula || m_leitor.name() == "f"_L1;
                ++nivel;
            } else if (token == QXmlStreamReader::EndElement) {
                --nivel;
            }
        }
        return formula;
    }

    LeitorXml m_leitor;
    // Must stay declared before m_escritor, which is built with a pointer to its bytes.
    FolhaReescrita m_saida;
    QXmlStreamWriter m_escritor;
    Edicoes m_edicoes;
};

// The range the cells span once the edits are made ("A1" for an empty sheet).
QString dimensaoFinal(const QByteArray &dados, const QString &parte, const Edicoes &edicoes)
{
    // A pass of its own, because the dimension element stands before the cells in a sheet and has
    // to be written before they are reached. Cells that have only a style count here as well,
    // since they stay in the sheet.
    std::set<std::pair<int, int>> celulas;
    LeitorXml leitor(dados, parte);
    int linha = 0;
    int coluna = 0;
    while (leitor.proximo() != QXmlStreamReader::EndDocument) {
        if (leitor.tokenType() != QXmlStreamReader::StartElement)
            continue;
        if (leitor.name() == "row"_L1) {
            linha = numeroDaLinha(leitor, linha);
            coluna = 0;
        } else if (leitor.name() == "c"_L1) {
            coluna = colunaDaCelula(leitor, coluna);
            celulas.emplace(linha, coluna);
        }
    }
    for (const auto &[l, colunas] : edicoes)
        for (const auto &[c, texto] : colunas) {
            if (texto)
                celulas.emplace(l, c);
            else
                celulas.erase({l, c});
        }
    if (celulas.empty())
        return u"A1"_s;
    // The minimums start at the highest position and the maximums at 0, so the first cell sets all
    // four. Cells B2 and D7 give B2:D7, and a single cell gives just its own reference.
    int primeiraLinha = ultimaLinha, ultima = 0, primeiraColuna = ultimaColuna, ultimaCol = 0;
    for (const auto &[l, c] : celulas) {
        primeiraLinha = std::min(primeiraLinha, l);
        ultima = std::max(ultima, l);
        primeiraColuna = std::min(primeiraColuna, c);
        ultimaCol = std::max(ultimaCol, c);
    }
    const QString inicio = referencia(primeiraLinha, primeiraColuna);
    const QString fim = referencia(ultima, ultimaCol);
    return inicio == fim ? inicio : inicio + u':' + fim;
}

} // namespace

QString textoDoNumero(const QString &valor)
{
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    // Text that is no finite number is returned unchanged.
    if (!ok || !std::isfinite(numero))
        return valor;
    // Whole numbers of this size are exact in a double and fit a qint64, so 1.2E3 becomes 1200
    // with no exponent or decimal point.
    if (numero == std::trunc(numero) && std::fabs(numero) < 1e15)
        return QString::number(qint64(numero));
    char texto[32];
    // Gives the shortest text that reads back as the same double: a stored 0.10000000000000001
    // becomes 0.1.
    const auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, numero);
    return erro == std::errc() ? QString::fromLatin1(texto, fim - texto) : valor;
}

Folha lerFolha(const QByteArray &dados, const QString &parte, QString nome, const QStringList &compartilhadas,
               qint64 &celulasRestantes)
{
    // Ordered maps, so rows and columns come out ascending whatever their order in the file. For a
    // repeated position the last value stays.
    std::map<int, std::map<int, QString>> valores;
    int ultimaUsada = 0;
    LeitorXml leitor(dados, parte);
    int linha = 0;
    int coluna = 0;
    while (leitor.proximo() != QXmlStreamReader::EndDocument) {
        if (leitor.tokenType() != QXmlStreamReader::StartElement)
            continue;
        if (leitor.name() == "row"_L1) {
            linha = numeroDaLinha(leitor, linha);
            coluna = 0;
        } else if (leitor.name() == "c"_L1) {
            coluna = colunaDaCelula(leitor, coluna);
            // Still 0 means no row came before this cell, so it has no position.
            if (linha == 0)
                throw foraDosLimites();
            if (auto valor = valorDaCelula(leitor, compartilhadas)) {
                // The budget is the caller's and is passed by reference, so it can be shared
                // between sheets. The cell that brings it to 0 is still accepted.
                if (--celulasRestantes < 0)
                    throw Erro(tr3(u"a planilha tem células demais"_s, u"la planilla tiene demasiadas celdas"_s,
                                   u"the workbook has too many cells"_s));
                valores[linha][coluna] = std::move(*valor);
                ultimaUsada = std::max(ultimaUsada, coluna);
            }
        }
    }
    Folha folha{std::move(nome), {}};
    for (auto &[numero, colunas] : valores) {
        // The rows all get the width of the last column used, with gaps left empty, and rows
        // without a value are left out. Values in A2 and C5 give two rows of three cells. Column 1
        // goes to index 0.
        Linha nova{numero, QList<std::optional<QString>>(ultimaUsada)};
        for (auto &[c, texto] : colunas)
            nova.celulas[c - 1] = std::move(texto);
        folha.linhas.append(std::move(nova));
    }
    return folha;
}

FolhaReescrita reescreverFolha(const QByteArray &dados, const QString &parte, const QList<TextoNaCelula> &celulas)
{
    Edicoes edicoes;
    for (const TextoNaCelula &celula : celulas) {
        // The final flushes stop at the sheet's last row and column, so an edit beyond them would
        // vanish silently if it were let through.
        if (celula.linha < 1 || celula.linha > ultimaLinha || celula.coluna < 1 || celula.coluna > ultimaColuna)
            throw foraDosLimites();
        // A later edit of the same cell replaces the earlier one.
        edicoes[celula.linha][celula.coluna] = celula.texto;
    }
    const QString dimensao = dimensaoFinal(dados, parte, edicoes);
    return Reescritor(dados, parte, std::move(edicoes)).executar(dimensao);
}

} // namespace dromik::xlsx
