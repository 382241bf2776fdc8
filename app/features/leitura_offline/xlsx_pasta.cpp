/*
 * Opens an XLSX package by following relationships, from the package root to the workbook and on
 * to its worksheets and shared strings, and edits it by rewriting just the XML parts a change
 * touches. The list of parts is the source of truth: sheet contents are parsed from it and
 * reparsed after a write, and saving zips it again. The references and the parsed sheets are
 * parallel lists, so one index must mean the same sheet in both. Writing to an unknown sheet name
 * first registers a new worksheet, then follows the same path as an existing one.
 */
#include "xlsx_pasta.h"

#include "localization/tr3.h"
#include "xlsx_xml.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace dromik::xlsx {

namespace {

// These full URIs are for writing. Reading compares just the end of a relationship type or
// namespace, so that the transitional and the strict form of the format both match.
const QString nsPrincipal = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"_s;
const QString nsRelacoes = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;
const QString nsRelacoesEstrito = u"http://purl.oclc.org/ooxml/officeDocument/relationships"_s;
const QString nsPacote = u"http://schemas.openxmlformats.org/package/2006/relationships"_s;
const QString tipoPlanilha = u"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"_s;

QString pastaDe(const QString &parte)
{
    const qsizetype barra = parte.lastIndexOf(u'/');
    return barra < 0 ? QString() : parte.left(barra);
}

// Turns a relationship target into a part name without a leading slash. From "xl/workbook.xml",
// "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and "../docProps/app.xml" gives
// "docProps/app.xml"; a target starting with a slash ignores the origin. A ".." at the root is
// dropped.
QString resolver(const QString &origem, const QString &alvo)
{
    if (alvo.startsWith(u'/'))
        return alvo.mid(1);
    const QString pasta = pastaDe(origem);
    QStringList caminho = pasta.isEmpty() ? QStringList() : pasta.split(u'/');
    for (const QString &passo : alvo.split(u'/')) {
        if (passo == ".."_L1) {
            if (!caminho.isEmpty())
                caminho.removeLast();
        } else if (!passo.isEmpty() && passo != "."_L1) {
            caminho.append(passo);
        }
    }
    return caminho.join(u'/');
}

// Also raised when a worksheet is listed but its part is absent, so that a sheet is not silently
// left out.
Erro semPasta()
{
    return Erro(tr3(u"o arquivo não contém uma pasta de trabalho"_s, u"el archivo no contiene un libro de trabajo"_s,
                    u"the file holds no workbook"_s));
}

QByteArray xml(const QString &texto)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + texto.toUtf8();
}

} // namespace

// Adds an empty part when the name is unknown, so callers check existe() first where absence
// matters. The reference points into m_partes: look it up again after adding or removing a part
// rather than keeping it.
QByteArray &PastaDeTrabalho::dados(const QString &parte)
{
    for (Parte &p : m_partes)
        if (p.nome == parte)
            return p.dados;
    m_partes.append({parte, {}});
    return m_partes.last().dados;
}

bool PastaDeTrabalho::existe(const QString &parte) const
{
    return std::any_of(m_partes.begin(), m_partes.end(), [&](const Parte &p) { return p.nome == parte; });
}

// Takes out the part alone; the caller must also drop the relationship and the content type that
// name it.
void PastaDeTrabalho::removerParte(const QString &parte)
{
    m_partes.removeIf([&](const Parte &p) { return p.nome == parte; });
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty name stands for the package
// itself and gives "_rels/.rels", which is how lerEstrutura() starts.
QString PastaDeTrabalho::relsDe(const QString &parte) const
{
    const QString pasta = pastaDe(parte);
    const QString nome = parte.mid(pasta.isEmpty() ? 0 : pasta.size() + 1);
    return (pasta.isEmpty() ? QString() : pasta + u'/') + u"_rels/"_s + nome + u".rels"_s;
}

QList<PastaDeTrabalho::Relacao> PastaDeTrabalho::relacoes(const QString &parte) const
{
    QList<Relacao> lista;
    const QString rels = relsDe(parte);
    // Searches directly instead of through dados(), which would create the missing part; a part
    // without relationships yields an empty list.
    const auto it = std::find_if(m_partes.begin(), m_partes.end(), [&](const Parte &p) { return p.nome == rels; });
    if (it == m_partes.end())
        return lista;
    LeitorXml leitor(it->dados, rels);
    while (leitor.proximo() != QXmlStreamReader::EndDocument) {
        if (leitor.tokenType() != QXmlStreamReader::StartElement || leitor.name() != "Relationship"_L1)
            continue;
        const auto atributos = leitor.attributes();
        // An external target is a location outside the package, so resolving it to a part name
        // would be meaningless.
        if (atributos.value("TargetMode"_L1) == "External"_L1)
            continue;
        lista.append({atributos.value("Id"_L1).toString(), atributos.value("Type"_L1).toString(),
                      resolver(parte, atributos.value("Target"_L1).toString())});
    }
    return lista;
}

PastaDeTrabalho PastaDeTrabalho::ler(const QByteArray &bytes, const Limites &limites)
{
    PastaDeTrabalho pasta;
    pasta.m_partes = lerZip(bytes, limites);
    pasta.lerEstrutura(limites);
    return pasta;
}

// The order matters: the workbook part must be known before its relationships can be read, and the
// shared strings must be loaded before the worksheets, whose cells refer to them by position.
void PastaDeTrabalho::lerEstrutura(const Limites &limites)
{
    for (const Relacao &relacao : relacoes(QString()))
        if (relacao.tipo.endsWith("/officeDocument"_L1) && existe(relacao.parte))
            m_workbook = relacao.parte;
    if (m_workbook.isEmpty())
        throw semPasta();

    const QList<Relacao> doWorkbook = relacoes(m_workbook);
    LeitorXml leitor(dados(m_workbook), m_workbook);
    while (leitor.proximo() != QXmlStreamReader::EndDocument) {
        if (leitor.tokenType() != QXmlStreamReader::StartElement || leitor.name() != "sheet"_L1)
            continue;
        QString id;
        // The relationship id is matched by namespace rather than by the usual "r" prefix, since a
        // file may bind that namespace to another prefix.
        for (const QXmlStreamAttribute &atributo : leitor.attributes())
            if (atributo.name() == "id"_L1 && atributo.namespaceUri().endsWith("relationships"_L1))
                id = atributo.value().toString();
        const auto relacao
            = std::find_if(doWorkbook.begin(), doWorkbook.end(), [&](const Relacao &r) { return r.id == id; });
        // Chart and dialog sheets hold no cells.
        if (relacao == doWorkbook.end() || !relacao->tipo.endsWith("/worksheet"_L1))
            continue;
        if (!existe(relacao->parte))
            throw semPasta();
        m_referencias.append({leitor.attributes().value("name"_L1).toString(),
                              leitor.attributes().value("sheetId"_L1).toString(), relacao->parte});
    }
    if (m_referencias.isEmpty())
        throw Erro(tr3(u"a pasta de trabalho não tem nenhuma planilha"_s,
                       u"el libro de trabajo no tiene ninguna hoja"_s, u"the workbook has no worksheet"_s));

    for (const Relacao &relacao : doWorkbook) {
        if (!relacao.tipo.endsWith("/sharedStrings"_L1) || !existe(relacao.parte))
            continue;
        LeitorXml textos(dados(relacao.parte), relacao.parte);
        while (textos.proximo() != QXmlStreamReader::EndDocument) {
            // Each "si" adds exactly one entry, even an empty one, because cells point to these
            // texts by index and a skipped entry would shift all that follow.
            if (textos.tokenType() == QXmlStreamReader::StartElement && textos.name() == "si"_L1) {
                QString texto;
                // Depth counts the open elements, starting with "si" itself. "t" and "rPh" are
                // consumed up to their end tag and so leave it unchanged. Two runs holding "Ab"
                // and "c" give "Abc", while the phonetic hints in "rPh" stay out of the text.
                for (int nivel = 1; nivel > 0;) {
                    const auto token = textos.proximo();
                    if (token == QXmlStreamReader::StartElement && textos.name() == "rPh"_L1)
                        textos.pularElemento();
                    else if (token == QXmlStreamReader::StartElement && textos.name() == "t"_L1)
                        texto += textos.textoDoElemento();
                    else if (token == QXmlStreamReader::StartElement)
                        ++nivel;
                    else if (token == QXmlStreamReader::EndElement)
                        --nivel;
                }
                m_compartilhadas.append(texto);
            }
        }
    }

    // One counter is passed by reference through all the sheets, so the limit holds for the
    // workbook as a whole and not for each sheet.
    qint64 celulas = limites.celulas;
    for (const Referencia &referencia : std::as_const(m_referencias))
        m_folhas.append(
            lerFolha(dados(referencia.parte), referencia.parte, referencia.nome, m_compartilhadas, celulas));
}

// Builds the smallest package criarFolha() can extend: it needs the "sheets", "Relationships" and
// "Types" elements to insert before their end tags. Until a sheet is written, the result has none,
// and ler() would refuse it.
PastaDeTrabalho PastaDeTrabalho::nova()
{
    PastaDeTrabalho pasta;
    pasta.m_workbook = u"xl/workbook.xml"_s;
    pasta.m_partes = {
        {u"[Content_Types].xml"_s,
         xml(u"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "</Types>"_s)},
        {u"_rels/.rels"_s,
         xml(u"<Relationships xmlns=\"%1\"><Relationship Id=\"rId1\" Type=\"%2/officeDocument\" "
             "Target=\"xl/workbook.xml\"/></Relationships>"_s.arg(nsPacote, nsRelacoes))},
        {u"xl/workbook.xml"_s,
         xml(u"<workbook xmlns=\"%1\" xmlns:r=\"%2\"><sheets/></workbook>"_s.arg(nsPrincipal, nsRelacoes))},
        {u"xl/_rels/workbook.xml.rels"_s, xml(u"<Relationships xmlns=\"%1\"></Relationships>"_s.arg(nsPacote))},
    };
    return pasta;
}

// Registers an empty worksheet in the four places a package needs it: the workbook's sheet list,
// the workbook's relationships, the content types and the part itself. Returns its index, valid in
// both m_referencias and m_folhas.
int PastaDeTrabalho::criarFolha(const QString &nome)
{
    const QString pasta = pastaDe(m_workbook);
    const QString prefixo = pasta.isEmpty() ? QString() : pasta + u'/';
    int n = 1;
    while (existe(prefixo + u"worksheets/sheet%1.xml"_s.arg(n)))
        ++n;
    const QString alvo = u"worksheets/sheet%1.xml"_s.arg(n);
    const QString parte = prefixo + alvo;

    // One above the highest id in use, so ids 1 and 4 give 5; gaps are not filled. An id that is
    // not a number counts as 0.
    int idFolha = 0;
    for (const Referencia &referencia : std::as_const(m_referencias))
        idFolha = std::max(idFolha, referencia.id.toInt());
    ++idFolha;
    const QList<Relacao> doWorkbook = relacoes(m_workbook);
    int r = 1;
    while (std::any_of(doWorkbook.begin(), doWorkbook.end(),
                       [&](const Relacao &rel) { return rel.id == u"rId%1"_s.arg(r); }))
        ++r;
    const QString idRelacao = u"rId%1"_s.arg(r);

    bool estrito = false;
    dados(m_workbook)
        = reescreverXml(dados(m_workbook), m_workbook,
                        {u"sheets"_s, [&](const QXmlStreamReader &leitor, QXmlStreamWriter &escritor) {
                             // Set while the workbook is rewritten and read by the steps below, so
                             // this rewrite must come first: relationship type and worksheet
                             // namespace have to follow the same variant of the format as the
                             // workbook.
                             estrito = leitor.namespaceUri().contains("purl.oclc.org"_L1);
                             escritor.writeStartElement(comPrefixo(leitor, u"sheet"_s));
                             escritor.writeAttribute(u"name"_s, nome);
                             escritor.writeAttribute(u"sheetId"_s, QString::number(idFolha));
                             escritor.writeAttribute(u"r:id"_s, idRelacao);
                             // Declared on the element itself, because the workbook may not bind
                             // the "r" prefix, or may bind it to something else.
                             escritor.writeAttribute(u"xmlns:r"_s, estrito ? nsRelacoesEstrito : nsRelacoes);
                             escritor.writeEndElement();
                         }});

    const QString rels = relsDe(m_workbook);
    if (!existe(rels))
        dados(rels) = xml(u"<Relationships xmlns=\"%1\"></Relationships>"_s.arg(nsPacote));
    dados(rels) = reescreverXml(dados(rels), rels,
                                {u"Relationships"_s, [&](const QXmlStreamReader &leitor, QXmlStreamWriter &escritor) {
                                     escritor.writeStartElement(comPrefixo(leitor, u"Relationship"_s));
                                     escritor.writeAttribute(u"Id"_s, idRelacao);
                                     escritor.writeAttribute(
                                         u"Type"_s, (estrito ? nsRelacoesEstrito : nsRelacoes) + u"/worksheet"_s);
                                     // The target is relative to the workbook's folder, whereas
                                     // the content type below names the part from the package
                                     // root: "worksheets/sheet1.xml" against
                                     // "/xl/worksheets/sheet1.xml".
                                     escritor.writeAttribute(u"Target"_s, alvo);
                                     escritor.writeEndElement();
                                 }});

    const QString tipos = u"[Content_Types].xml"_s;
    dados(tipos) = reescreverXml(dados(tipos), tipos,
                                 {u"Types"_s, [&](const QXmlStreamReader &leitor, QXmlStreamWriter &escritor) {
                                      escritor.writeStartElement(comPrefixo(leitor, u"Override"_s));
                                      escritor.writeAttribute(u"PartName"_s, u'/' + parte);
                                      escritor.writeAttribute(u"ContentType"_s, tipoPlanilha);
                                      escritor.writeEndElement();
                                  }});

    dados(parte) = xml(u"<worksheet xmlns=\"%1\"><dimension ref=\"A1\"/><sheetData/></worksheet>"_s.arg(
        estrito ? u"http://purl.oclc.org/ooxml/spreadsheetml/main"_s : nsPrincipal));
    // Both lists grow together to keep their indices aligned.
    m_referencias.append({nome, QString::number(idFolha), parte});
    m_folhas.append({nome, {}});
    return int(m_referencias.size() - 1);
}

// The first sheet whose name matches wins. The part is rewritten first, then the calculation chain
// is adjusted for the lost formulas, and last the sheet is parsed again so that folhas() shows
// what bytes() will save.
void PastaDeTrabalho::escrever(const QString &folha, const QList<TextoNaCelula> &celulas)
{
    qsizetype indice = -1;
    for (qsizetype i = 0; i < m_referencias.size() && indice < 0; ++i)
        if (m_referencias.at(i).nome.compare(folha, Qt::CaseInsensitive) == 0)
            indice = i;
    if (indice < 0)
        indice = criarFolha(folha);
    const Referencia referencia = m_referencias.at(indice);
    FolhaReescrita reescrita = reescreverFolha(dados(referencia.parte), referencia.parte, celulas);
    dados(referencia.parte) = std::move(reescrita.dados);
    if (!reescrita.formulasApagadas.isEmpty())
        apagarDaCadeiaDeCalculo(referencia.id, reescrita.formulasApagadas);
    // lerFolha() counts down a variable it takes by reference; starting at the largest value means
    // the reread is not held to the limit given to ler().
    qint64 semLimite = std::numeric_limits<qint64>::max();
    m_folhas[indice]
        = lerFolha(dados(referencia.parte), referencia.parte, referencia.nome, m_compartilhadas, semLimite);
}

// A formula overwritten by a text must leave the calculation chain too, or the spreadsheet reports the file as
// damaged; a chain left empty goes with its relationship and content type.
void PastaDeTrabalho::apagarDaCadeiaDeCalculo(const QString &idFolha, const QStringList &referencias)
{
    const QList<Relacao> doWorkbook = relacoes(m_workbook);
    const auto cadeia = std::find_if(doWorkbook.begin(), doWorkbook.end(),
                                     [](const Relacao &r) { return r.tipo.endsWith("/calcChain"_L1); });
    if (cadeia == doWorkbook.end() || !existe(cadeia->parte))
        return;

    // Entries inherit the sheet of the one before: each kept entry names its own, so none inherits from a
    // removed one.
    QString folhaAtual;
    int mantidas = 0;
    LeitorXml leitor(dados(cadeia->parte), cadeia->parte);
    QByteArray saida;
    QXmlStreamWriter escritor(&saida);
    for (;;) {
        const auto token = leitor.proximo();
        if (token == QXmlStreamReader::StartElement && leitor.name() == "c"_L1) {
            const auto atributos = leitor.attributes();
            // An entry without "i" keeps the sheet of the previous one, removed or not. With A1
            // (i="1") followed by B1 (no "i"), removing A1 leaves B1 written with i="1".
            if (!atributos.value("i"_L1).isEmpty())
                folhaAtual = atributos.value("i"_L1).toString();
            if (folhaAtual == idFolha && referencias.contains(atributos.value("r"_L1).toString())) {
                leitor.pularElemento();
                continue;
            }
            ++mantidas;
            escritor.writeStartElement(leitor.qualifiedName().toString());
            // "i" is left out here and written once below, since a repeated attribute would make
            // the XML malformed.
            for (const QXmlStreamAttribute &atributo : atributos)
                if (atributo.qualifiedName() != "i"_L1)
                    escritor.writeAttribute(atributo.qualifiedName().toString(), atributo.value().toString());
            if (!folhaAtual.isEmpty())
                escritor.writeAttribute(u"i"_s, folhaAtual);
            // The start tag is already written, so copiarToken() must not see it; the matching end
            // tag is copied when its own token arrives.
            continue;
        }
        copiarToken(leitor, escritor);
        if (token == QXmlStreamReader::EndDocument)
            break;
    }
    if (mantidas > 0) {
        dados(cadeia->parte) = saida;
        return;
    }
    // The iterator stays usable after this, as it points into the local list of relationships and
    // not into m_partes.
    removerParte(cadeia->parte);
    const QString rels = relsDe(m_workbook);
    // With no element name and no insertion, the rewrite does nothing but skip the elements the
    // predicate picks.
    dados(rels) = reescreverXml(dados(rels), rels, {{}, {}, [&](const QXmlStreamReader &leitor) {
                                                        return leitor.name() == "Relationship"_L1
                                                            && leitor.attributes().value("Id"_L1) == cadeia->id;
                                                    }});
    const QString tipos = u"[Content_Types].xml"_s;
    dados(tipos) = reescreverXml(dados(tipos), tipos, {{}, {}, [&](const QXmlStreamReader &leitor) {
                                                           return leitor.name() == "Override"_L1
                                                               && leitor.attributes().value("PartName"_L1)
                                                               == QString(u'/' + cadeia->parte);
                                                       }});
}

// Parts that were not rewritten go out with the content lerZip() delivered.
QByteArray PastaDeTrabalho::bytes() const
{
    return escreverZip(m_partes);
}

} // namespace dromik::xlsx
