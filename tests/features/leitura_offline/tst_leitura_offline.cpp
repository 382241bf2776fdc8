// The offline reading workbook: our XLSX reader on files made by openpyxl and LibreOffice, our writer read
// back by openpyxl (other sheets, styles and formulas left as they were), hostile files refused before
// anything changes, and the model's save and load with the recording UI port and file dialogs.
#include "leitura_offline_model.h"
#include "servicos.h"
#include "support/api_de_teste.h"
#include "support/fake_seletor_de_arquivos.h"
#include "support/fake_ui_port.h"
#include "support/programa_de_testes.h"
#include "xlsx_pasta.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Tests an XLSX reader and writer, and the model that loads and saves readings through them.
// Workbooks come from fixtures, from packages put together here out of raw XML, and from the
// model's own saves; our reading and openpyxl's are both flattened to one text form so they
// compare as string lists. Model tests queue a path in the fake file chooser, run a save or load
// to its end, then look at the list, the observation and the recorded dialogs. The model saves
// into the workbook it last loaded, so the order of loads and saves matters. This declaration lets
// a data row carry a function that builds its file.
Q_DECLARE_METATYPE(std::function<QByteArray()>)

namespace {

// The macro has to expand to a string literal, since it is joined to the folder name at compile
// time.
QString fixture(const QString &nome)
{
    return QStringLiteral(DROMIK_TEST_DATA "/leitura_offline/") + nome;
}

QByteArray lerArquivo(const QString &caminho)
{
    // QVERIFY cannot be used here, as it returns without a value; a file that cannot be read ends
    // the whole run instead.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(caminho));
    return arquivo.readAll();
}

void gravar(const QString &caminho, const QByteArray &bytes)
{
    // A short write counts as a failure too. The file is closed when this returns, so a reader
    // that opens it next finds all the bytes.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(caminho));
}

// Each sheet as "[name]" and its rows as "A2=text|B2=text", cells without a value left out: what openpyxl
// reads of a file, and the same form of what we read, to compare the two.
QStringList comoTexto(const QList<xlsx::Folha> &folhas)
{
    QStringList linhas;
    for (const xlsx::Folha &folha : folhas) {
        linhas << u'[' + folha.nome + u']';
        for (const xlsx::Linha &linha : folha.linhas) {
            QStringList celulas;
            // The column letter is a single character, 0 giving A and 3 giving D, so this form
            // only suits sheets that stay within A to Z. The cell's text is filled in last, so a
            // "%1" inside it is not taken for a place to fill.
            for (qsizetype c = 0; c < linha.celulas.size(); ++c)
                if (linha.celulas.at(c))
                    celulas << u"%1%2=%3"_s.arg(QChar(char16_t(u'A' + c))).arg(linha.numero).arg(*linha.celulas.at(c));
            linhas << celulas.join(u'|');
        }
    }
    return linhas;
}

// openpyxl's reading (python3-openpyxl), in comoTexto's form; formulas as openpyxl shows them ("=40+2").
QStringList lidoPeloOpenpyxl(const QString &caminho, const QStringList &opcoes = {})
{
    // The script prints one line for each sheet name and each row. A Python that does not start,
    // runs over 60 seconds or exits with an error ends the run, so a broken tool is not mistaken
    // for a difference between the readings.
    QProcess python;
    python.start(u"/usr/bin/python3"_s, QStringList{fixture(u"ler_com_openpyxl.py"_s), caminho} + opcoes);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qFatal("openpyxl failed (is python3-openpyxl installed?): %s", python.readAllStandardError().constData());
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A package around a worksheet's XML, to build hostile workbooks from.
QByteArray pacote(const QByteArray &folhaXml, const QByteArray &workbookXml = {})
{
    // The default workbook has one sheet, Plan1, tied by rId1 to the worksheet part below. A
    // workbook passed in gets the same relationships, so it reaches that sheet only if it uses
    // rId1 as well.
    const QByteArray workbook = workbookXml.isEmpty()
        ? QByteArray("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                     "2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/"
                     "officeDocument/2006/relationships\"><sheets><sheet name=\"Plan1\" "
                     "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
        : workbookXml;
    // The reader's path runs through these parts: the root relationships name the workbook, and
    // the workbook's own name the sheet. The two rId1 do not clash, because an id counts only
    // within its own relationships part. The content types list nothing, and the load tests build
    // on this package, so the reader must manage without them.
    return xlsx::escreverZip({
        {u"[Content_Types].xml"_s, "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {u"_rels/.rels"_s,
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {u"xl/workbook.xml"_s, workbook},
        {u"xl/_rels/workbook.xml.rels"_s,
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {u"xl/worksheets/sheet1.xml"_s, folhaXml},
    });
}

// The rows are pasted in as they are, with no escaping. Texts must already be valid XML, which
// also lets a test put an entity such as "&d;" into a cell.
QByteArray folha(const QByteArray &dados)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + dados
        + "</sheetData></worksheet>";
}

// Puts one code in column A of each row: linhas(2) gives A1=C1 and A2=C2. None of the texts
// contains "UNIT", so a load does not skip the first row as a header.
QByteArray linhas(int quantas)
{
    QByteArray dados;
    for (int i = 1; i <= quantas; ++i)
        dados += "<row r=\"" + QByteArray::number(i) + "\"><c r=\"A" + QByteArray::number(i)
            + "\" t=\"inlineStr\"><is><t>C" + QByteArray::number(i) + "</t></is></c></row>";
    return folha(dados);
}

// Marks every entry as encrypted, in its local header and in the central directory.
QByteArray cifrado(QByteArray zip)
{
    // Only the flag changes, not the data. In a local header it is bit 0 of the flags, which
    // follow the 4-byte signature and a 2-byte version, hence offset 6.
    for (qsizetype i = zip.indexOf("PK\x03\x04"); i >= 0; i = zip.indexOf("PK\x03\x04", i + 4))
        zip[i + 6] = char(zip[i + 6] | 1);
    // The central directory has two version fields before its flags, so here they start at offset
    // 8.
    for (qsizetype i = zip.indexOf("PK\x01\x02"); i >= 0; i = zip.indexOf("PK\x01\x02", i + 4))
        zip[i + 8] = char(zip[i + 8] | 1);
    return zip;
}

} // namespace

// The model receives plain addresses of the fakes below, so they must outlive it. It is therefore
// declared last, which destroys it first, and cleanup follows the same order.
class TestLeituraOffline : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeUiPort> m_fakeUi;
    // The screens' client; nothing answers at its addresses.
    ApiDeTeste m_cliente{closedBase(), false};
    // Lives through the whole run, unlike the pointers around it, so init has to empty it.
    // "caminhos" holds the answers waiting for the next dialogs, "pedidos" the requests made so
    // far.
    FakeSeletorDeArquivos m_arquivos;
    // Deletes its folder and all files in it when reset, so no test finds what another one wrote.
    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<LeituraOfflineModel> m_model;

    [[nodiscard]] QString caminho(const QString &nome) const { return m_pasta->filePath(nome); }

    // Saves through the model into `nome` and gives what our reader and openpyxl read of the file.
    QStringList salvarEmArquivo(const QString &nome)
    {
        // The path must be queued before the save starts, because the chooser is asked while it
        // runs. With nothing queued the dialog counts as cancelled.
        m_arquivos.caminhos.push_back(caminho(nome));
        aguardar(m_model->salvar());
        return lidoPeloOpenpyxl(caminho(nome));
    }

    // Does not tell whether the load worked: a refusal shows up only in the recorded dialogs and
    // in a model left as it was.
    void carregarArquivo(const QString &origem)
    {
        m_arquivos.caminhos.push_back(origem);
        aguardar(m_model->carregar());
    }

private Q_SLOTS:
    // Qt Test runs this before every data row, not just once per function, so each row starts with
    // the built-in workbook and an empty list.
    void init()
    {
        m_fakeUi = std::make_unique<FakeUiPort>();
        // A path can be left over: the "observação vazia" row queues one that is never asked for,
        // and without this the "diálogo cancelado" row after it would receive it.
        m_arquivos.caminhos.clear();
        m_arquivos.pedidos.clear();
        m_pasta = std::make_unique<QTemporaryDir>();
        Servicos servicos;
        servicos.api = &m_cliente.api;
        servicos.ui = m_fakeUi.get();
        servicos.arquivos = &m_arquivos;
        m_model = std::make_unique<LeituraOfflineModel>(servicos);
    }

    void cleanup()
    {
        // The model goes first, since it still holds the address of the fake UI.
        m_model.reset();
        m_fakeUi.reset();
        m_pasta.reset();
    }

    void leCadaTipoDeCelula()
    {
        const auto pasta = xlsx::PastaDeTrabalho::ler(lerArquivo(fixture(u"tipos.xlsx"_s)));
        // Numbers and booleans come out as texts too, such as 12.5 and TRUE. The step from row 5
        // to row 9 shows that rows keep the file's numbers and that no empty ones are made up for
        // the gap.
        QCOMPARE(comoTexto(pasta.folhas()),
                 QStringList({u"[Dados]"_s, u"A1=UNIT (código)|B1=Observação"_s, u"A2=ABCU1234567|B2=shared"_s,
                              u"A3=12345|B3=12.5"_s, u"A4=TRUE|B4=FALSE"_s, u"A5=2|B5=em linha"_s,
                              u"A9=depois do buraco|D9=coluna D"_s, u"[Outra]"_s, u"A1=segunda"_s}));
        // Cells from A to the sheet's last used column, none where a row has no value.
        const xlsx::Linha buraco = pasta.folhas().at(0).linhas.last();
        QCOMPARE(buraco.celulas.size(), 4);
        QVERIFY(!buraco.celulas.at(1).has_value());
    }

    void leOQueLibreOfficeSalvou()
    {
        const auto pasta = xlsx::PastaDeTrabalho::ler(lerArquivo(fixture(u"libreoffice.xlsx"_s)));
        QCOMPARE(comoTexto(pasta.folhas()), lidoPeloOpenpyxl(fixture(u"libreoffice.xlsx"_s)));
        // Guards against a comparison that passes because both readings came out empty.
        QCOMPARE(pasta.folhas().size(), 2);
        QCOMPARE(pasta.folhas().at(1).nome, u"Leitura"_s);
    }

    // Texts over a formula, past the sheet's end and into a new row; the other sheet, the style of A1 and the
    // formula left in place survive; the overwritten formula leaves the calculation chain.
    void escreveSobreFormulasEMantemOResto()
    {
        auto pasta = xlsx::PastaDeTrabalho::ler(lerArquivo(fixture(u"formulas.xlsx"_s)));
        // Each entry is row, column and text, counted from 1, so {5, 4} is D5. The sheet is found
        // as "PLAN1" although it is called Plan1, and A2 is given after B2, so neither the case of
        // the name nor the order of the entries may matter.
        pasta.escrever(u"PLAN1"_s, {{2, 2, u"sobre a fórmula"_s}, {5, 4, u"  espaços "_s}, {2, 1, u"A2"_s}});
        const QString arquivo = caminho(u"formulas.xlsx"_s);
        gravar(arquivo, pasta.bytes());

        // In "B3==B2*2" the first sign belongs to the text form and the second to the formula. The
        // spaces around D5's text must survive, and C2, which was not written, keeps its value.
        const QStringList esperado{u"[Plan1]"_s,    u"A1=UNIT|B1=OBSERVAÇÃO"_s, u"A2=A2|B2=sobre a fórmula|C2=fica"_s,
                                   u"B3==B2*2"_s,   u"D5=  espaços "_s,         u"[Resumo]"_s,
                                   u"A1=intocada"_s};
        QCOMPARE(lidoPeloOpenpyxl(arquivo), esperado);
        const auto relida = xlsx::PastaDeTrabalho::ler(lerArquivo(arquivo));
        // The sheets held in memory after the write must match what a fresh read of the file
        // gives, or the model would show something other than what it saved.
        QCOMPARE(relida.folhas(), pasta.folhas());

        QCOMPARE(lidoPeloOpenpyxl(arquivo, {u"--detalhes"_s}), QStringList({u"True"_s, u"1 False"_s, u"A1:D5"_s}));
    }

    void modeloEmbutido()
    {
        // Has to come first, as the lines below dereference the optional.
        QVERIFY(m_model->planilha().has_value());
        QCOMPARE(comoTexto(m_model->planilha()->folhas()), QStringList({u"[Plan1]"_s, u"A1=UNIT|B1=OBSERVAÇÃO"_s}));
        // Keeps the workbook built into the program in step with the file in the source tree.
        QCOMPARE(lidoPeloOpenpyxl(QStringLiteral(DROMIK_SOURCE_DIR "/assets/lib/assets/planilha.xlsx")),
                 comoTexto(m_model->planilha()->folhas()));
    }

    void mascaras_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("observacao");
        // 36 digits, four more than the 32 characters an observation may have.
        const QString longo = u"123456789012345678901234567890123456"_s;
        QTest::newRow("curta") << u"ABCU1234567"_s << u"ABCU1234567"_s;
        QTest::newRow("cortada") << longo << longo.left(32);
        // The line break takes one of the 32 places, so only 31 digits stay.
        QTest::newRow("quebra de linha conta") << u"\n"_s + longo << (u"\n"_s + longo).left(32);
        // Each "LINHA n" with its line break is 8 characters, so four of them fill the 32 exactly
        // and the cut falls right after the fourth break.
        QTest::newRow("várias linhas") << u"LINHA 1\nLINHA 2\nLINHA 3\nLINHA 4\nLINHA 5"_s
                                       << u"LINHA 1\nLINHA 2\nLINHA 3\nLINHA 4\n"_s;
    }

    // The field holds whatever was typed or pasted; the model keeps the cut text and, when it had to cut,
    // tells the field to show it again even if the cut text was already the one held.
    void mascaras()
    {
        QFETCH(QString, texto);
        QFETCH(QString, observacao);
        QSignalSpy mudou(m_model.get(), &LeituraOfflineModel::observacaoChanged);
        m_model->setObservacao(texto);
        QCOMPARE(m_model->observacao(), observacao);
        QCOMPARE(mudou.size(), 1);
        m_model->setObservacao(texto);
        // The short text, set again unchanged, stays silent, so the count remains 1. The long one
        // signals a second time: the field still shows 36 characters while the model holds 32, and
        // without the signal it would go on showing them.
        QCOMPARE(mudou.size(), texto == observacao ? 1 : 2);
        QCOMPARE(m_model->observacao(), observacao);
    }

    // The save's rows, read back by openpyxl and by a load.
    void salvar_data()
    {
        QTest::addColumn<QStringList>("primeira");
        QTest::addColumn<QStringList>("segunda"); // saved afterwards into the same workbook; empty: no second save
        // The rows expected from row 2 on; row 1 is the heading and is added in the test. Each
        // code's row repeats the one observation.
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("três códigos") << QStringList{u"A1"_s, u"B2"_s, u"C3"_s} << QStringList{}
                                      << QStringList{u"A2=A1|B2=obs"_s, u"A3=B2|B3=obs"_s, u"A4=C3|B4=obs"_s};
        // Without codes there is no row to carry the observation, so only the heading is left.
        QTest::newRow("lista vazia") << QStringList{} << QStringList{} << QStringList{};
        // The first save fills rows 2 to 5. The second writes two codes into the same workbook and
        // has to empty rows 4 and 5, or C3 and D4 would come back with the next load.
        QTest::newRow("dois removidos não voltam")
            << QStringList{u"A1"_s, u"B2"_s, u"C3"_s, u"D4"_s} << QStringList{u"A1"_s, u"B2"_s}
            << QStringList{u"A2=A1|B2=obs"_s, u"A3=B2|B3=obs"_s};
        // Repeated codes are separate readings: both X stay, in their places.
        QTest::newRow("código repetido nas duas linhas")
            << QStringList{u"X"_s, u"Y"_s, u"X"_s} << QStringList{}
            << QStringList{u"A2=X|B2=obs"_s, u"A3=Y|B3=obs"_s, u"A4=X|B4=obs"_s};
    }

    void salvar()
    {
        QFETCH(QStringList, primeira);
        QFETCH(QStringList, segunda);
        QFETCH(QStringList, linhas);
        m_model->setObservacao(u"obs"_s);
        m_model->setUnits(primeira);
        QStringList lido = salvarEmArquivo(u"leitura.xlsx"_s);
        if (!segunda.isEmpty()) {
            m_model->setUnits(segunda);
            // The same file name again, so this also covers saving over an existing file.
            lido = salvarEmArquivo(u"leitura.xlsx"_s);
        }
        QCOMPARE(lido, QStringList({u"[Plan1]"_s, u"A1=UNIT|B1=OBSERVAÇÃO"_s}) + linhas);
        QCOMPARE(m_arquivos.pedidos.last().nomeSugerido, u"leitura_offline.xlsx"_s);
        QVERIFY(m_arquivos.pedidos.last().salvar);
        QVERIFY(m_fakeUi->dialogos.isEmpty());

        // What this program saved loads back as it was.
        m_model->setUnits({});
        m_model->setObservacao(u"outra"_s);
        carregarArquivo(caminho(u"leitura.xlsx"_s));
        QCOMPARE(m_model->units(), segunda.isEmpty() ? primeira : segunda);
        // A workbook with only its heading has no row to take an observation from, so the one set
        // before the load stays.
        QCOMPARE(m_model->observacao(), linhas.isEmpty() ? u"outra"_s : u"obs"_s);
        QCOMPARE(m_arquivos.pedidos.last().filtros, QList<FiltroDeArquivos>({{u"Planilha"_s, {u"xlsx"_s}}}));
    }

    void carregar_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QString>("observacao");
        // Builds a cell that holds its own text, so the packages need no shared texts part. The
        // text goes in unescaped.
        const auto celula = [](const char *ref, const char *texto) {
            return "<c r=\"" + QByteArray(ref) + "\" t=\"inlineStr\"><is><t>" + QByteArray(texto) + "</t></is></c>";
        };
        // A row whose column A contains "UNIT" anywhere is skipped whole, its observation
        // included. The case counts, so "unit" is taken as a code.
        QTest::newRow("UNIT sozinho ou no meio pula; unit não") << pacote(folha(
            "<row r=\"1\">" + celula("A1", "UNIT") + "</row><row r=\"2\">" + celula("A2", "A UNIT B")
            + celula("B2", "pulada") + "</row><row r=\"3\">" + celula("A3", "unit") + celula("B3", "fica") + "</row>"))
                                                                << QStringList{u"unit"_s} << u"fica"_s;
        // An empty column A adds no code, yet the row's observation still replaces the one before
        // it.
        QTest::newRow("A vazia com B: só a observação")
            << pacote(folha("<row r=\"2\">" + celula("A2", "C1") + celula("B2", "primeira") + "</row><row r=\"3\">"
                            + celula("B3", "última") + "</row>"))
            << QStringList{u"C1"_s} << u"última"_s;
        // The last reading decides, even with nothing in column B: "obs" from row 2 gives way to
        // an empty observation.
        QTest::newRow("última linha sem B limpa a observação")
            << pacote(folha("<row r=\"2\">" + celula("A2", "C1") + celula("B2", "obs") + "</row><row r=\"3\">"
                            + celula("A3", "C2") + "</row>"))
            << QStringList{u"C1"_s, u"C2"_s} << QString();
        // Spaces and repeats are kept, and a cell holding a number is taken as its digits.
        QTest::newRow("códigos crus, repetidos")
            << pacote(folha("<row r=\"2\">" + celula("A2", " abc ") + "</row><row r=\"3\">" + celula("A3", " abc ")
                            + "</row><row r=\"4\"><c r=\"A4\"><v>12345</v></c></row>"))
            << QStringList{u" abc "_s, u" abc "_s, u"12345"_s} << QString();
        // The observation of a file is cut to 32 characters just like a typed one.
        QTest::newRow("observação longa cortada") << pacote(folha(
            "<row r=\"2\">" + celula("A2", "C1") + celula("B2", "123456789012345678901234567890123456") + "</row>"))
                                                  << QStringList{u"C1"_s} << u"12345678901234567890123456789012"_s;
        // The cover sheet has its only text in column C and adds nothing; the codes come from the
        // sheet after it, and the observation from its last row.
        QTest::newRow("todas as folhas em ordem")
            << lerArquivo(fixture(u"outra_folha.xlsx"_s))
            << QStringList{u"MSCU1111111"_s, u"MSCU2222222"_s, u"MSCU1111111"_s} << u"turno B"_s;
    }

    void carregar()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QStringList, units);
        QFETCH(QString, observacao);
        gravar(caminho(u"entrada.xlsx"_s), arquivo);
        // Set to something no row expects, so the rows that expect an empty observation prove that
        // the load cleared it.
        m_model->setObservacao(u"antes"_s);
        QSignalSpy mudou(m_model.get(), &LeituraOfflineModel::unitsChanged);
        carregarArquivo(caminho(u"entrada.xlsx"_s));
        QCOMPARE(m_model->units(), units);
        QCOMPARE(m_model->observacao(), observacao);
        // One signal for the whole file, not one per code: the row with three codes also counts 1.
        QCOMPARE(mudou.count(), 1);
        QVERIFY(m_fakeUi->dialogos.isEmpty());
    }

    // A reading kept in another sheet: the next save adds Plan1 to that workbook and leaves the rest.
    void salvarEmPastaSemPlan1()
    {
        carregarArquivo(fixture(u"outra_folha.xlsx"_s));
        // Every row of the new sheet carries "turno B", the last observation read, although the
        // first two readings had "turno A" in their own sheet. The new sheet gets no heading; its
        // codes still start at row 2.
        QCOMPARE(salvarEmArquivo(u"saida.xlsx"_s),
                 QStringList({u"[Capa]"_s, u"C3=não é leitura"_s, u"[Leitura]"_s, u"A1=UNIT|B1=OBS"_s,
                              u"A2=MSCU1111111|B2=turno A"_s, u"A3=MSCU2222222|B3=turno A"_s,
                              u"A4=MSCU1111111|B4=turno B"_s, u"[Plan1]"_s, u"A2=MSCU1111111|B2=turno B"_s,
                              u"A3=MSCU2222222|B3=turno B"_s, u"A4=MSCU1111111|B4=turno B"_s}));
    }

    void naoSalva_data()
    {
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<bool>("escolhe");
        // An empty text means that no dialog is expected at all.
        QTest::addColumn<QString>("texto");
        QTest::newRow("observação vazia") << QString() << true << u"Observação vazia"_s;
        QTest::newRow("diálogo cancelado") << u"obs"_s << false << QString();
        // Only the start is given, because the rest depends on the system's reason for the
        // failure.
        QTest::newRow("pasta inexistente") << u"obs"_s << true << u"Não foi possível salvar o arquivo: "_s;
    }

    void naoSalva()
    {
        QFETCH(QString, observacao);
        QFETCH(bool, escolhe);
        QFETCH(QString, texto);
        m_model->setObservacao(observacao);
        m_model->setUnits({u"C1"_s});
        const QString destino = caminho(u"nao/existe/leitura.xlsx"_s);
        if (escolhe)
            m_arquivos.caminhos.push_back(destino);
        aguardar(m_model->salvar());
        QVERIFY(!QFile::exists(destino));
        // Cancelling is the user's choice, not an error, so that row ends here without looking for
        // a dialog or a sound.
        if (texto.isEmpty()) {
            QVERIFY(m_fakeUi->dialogos.isEmpty());
            return;
        }
        QCOMPARE(m_fakeUi->dialogos.size(), 1);
        QCOMPARE(m_fakeUi->dialogos.at(0).titulo, u"Erro"_s);
        QVERIFY2(m_fakeUi->dialogos.at(0).texto.startsWith(texto), qPrintable(m_fakeUi->dialogos.at(0).texto));
        QCOMPARE(m_fakeUi->sons, QStringList{UiPort::somAlerta});
        // An empty observation is refused before the chooser opens, hence no request; the missing
        // folder is noticed only after a path was chosen.
        QCOMPARE(m_arquivos.pedidos.size(), observacao.isEmpty() ? 0 : 1);
    }

    void recusaArquivosHostis_data()
    {
        // Functions rather than bytes, so that the files of tens of megabytes exist only while
        // their own row runs.
        QTest::addColumn<std::function<QByteArray()>>("arquivo");
        QTest::addColumn<QString>("motivo");
        const QByteArray valido = lerArquivo(fixture(u"outra_folha.xlsx"_s));
        // Wraps bytes that are already at hand, for the small files; the copy is held by the
        // function.
        const auto de = [](QByteArray bytes) { return std::function<QByteArray()>([bytes] { return bytes; }); };
        QTest::newRow("não é zip") << de("só texto, nada de zip") << u"não é uma planilha XLSX"_s;
        // A ZIP keeps its directory at the end, so half a file has none and gets the same answer
        // as plain text.
        QTest::newRow("truncado") << de(valido.left(valido.size() / 2)) << u"não é uma planilha XLSX"_s;
        QTest::newRow("cifrado") << de(cifrado(valido)) << u"protegido por senha"_s;
        QTest::newRow("sem pasta de trabalho")
            << de(xlsx::escreverZip({{u"leia-me.txt"_s, "nada"}})) << u"não contém uma pasta de trabalho"_s;
        QTest::newRow("sem planilhas") << de(pacote(
            linhas(1),
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<sheets/></workbook>")) << u"não tem nenhuma planilha"_s;
        // 40 MiB of spaces in a single part, which pack down to a small file: what has to be
        // limited is the unpacked size.
        QTest::newRow("bomba num só arquivo") << std::function<QByteArray()>([] {
            return pacote(folha("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + QByteArray(40 << 20, ' ')));
        }) << u"grande demais"_s;
        // Four parts of 30 MiB, each smaller than the one refused above, but 120 MiB together.
        QTest::newRow("bomba no total") << std::function<QByteArray()>([] {
            QList<xlsx::Parte> partes;
            for (int i = 0; i < 4; ++i)
                partes.append({u"enchimento%1.xml"_s.arg(i), QByteArray(30 << 20, 'x')});
            return xlsx::escreverZip(partes);
        }) << u"grande demais"_s;
        // 1001 entries of one byte each, so it is their number and not their size that is refused.
        QTest::newRow("entradas demais") << std::function<QByteArray()>([] {
            QList<xlsx::Parte> partes;
            for (int i = 0; i < 1001; ++i)
                partes.append({u"p%1.xml"_s.arg(i), "x"});
            return xlsx::escreverZip(partes);
        }) << u"grande demais"_s;
        QTest::newRow("dois milhões de linhas")
            << de(pacote(folha("<row r=\"2000000\"><c r=\"A2000000\"><v>1</v></c></row>"))) << u"linha 1.048.576"_s;
        QTest::newRow("linhas sem número passam do fim") << std::function<QByteArray()>([] {
            // The second row has no number and takes the one after the first, 1048577, one past
            // the last row a sheet can have. Checking only the numbers written in the file would
            // let it through.
            QByteArray dados = "<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>1</v></c></row>";
            return pacote(folha(dados));
        }) << u"linha 1.048.576"_s;
        // XFE comes right after XFD, the last column of a sheet.
        QTest::newRow("coluna além de XFD")
            << de(pacote(folha("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"))) << u"coluna XFD"_s;
        // One code more than allowed, taken from the model's own constant; the message below
        // spells the number out and has to change with it.
        QTest::newRow("códigos demais") << std::function<QByteArray()>([] {
            return pacote(linhas(LeituraOfflineModel::maximoDeCodigos + 1));
        }) << u"mais de 100000 códigos"_s;
        // Expanded, "&d;" would be 8 x 8 x 7 = 448 times "ha", only 896 characters, so it is the
        // DTD itself that is refused and not the size of the text.
        QTest::newRow("billion laughs") << de(
            pacote("<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"ha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;\">"
                   "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                   + folha("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&d;</t></is></c></row>")))
                                        << u"DTD"_s;
        // Here the DTD is in the workbook part, where the row above has it in the sheet, so both
        // parts are covered.
        QTest::newRow("entidade externa")
            << de(pacote(folha("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>ok</t></is></c></row>"),
                         "<?xml version=\"1.0\"?><!DOCTYPE workbook [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheets>"
                         "<sheet name=\"&e;\"/></sheets></workbook>"))
            << u"DTD"_s;
        // The cell asks for shared text 7 in a package that has no shared texts at all.
        QTest::newRow("texto compartilhado inexistente")
            << de(pacote(folha("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>"))) << u"texto que não existe"_s;
    }

    // Refused with its reason, and nothing changed: the list, the observation and the workbook saves write into.
    void recusaArquivosHostis()
    {
        QFETCH(std::function<QByteArray()>, arquivo);
        QFETCH(QString, motivo);
        // The row's file is built only at this call.
        gravar(caminho(u"hostil.xlsx"_s), arquivo());
        m_model->setUnits({u"ANTES1"_s});
        m_model->setObservacao(u"antes"_s);
        carregarArquivo(caminho(u"hostil.xlsx"_s));

        QCOMPARE(m_fakeUi->dialogos.size(), 1);
        QCOMPARE(m_fakeUi->dialogos.at(0).titulo, u"Erro"_s);
        const QString texto = m_fakeUi->dialogos.at(0).texto;
        QVERIFY2(texto.startsWith(u"Não foi possível abrir o arquivo: "_s) && texto.contains(motivo),
                 qPrintable(texto));
        QCOMPARE(m_model->units(), QStringList{u"ANTES1"_s});
        QCOMPARE(m_model->observacao(), u"antes"_s);
        // Still the built-in workbook. ANTES1 is not in it, as codes enter the workbook only on a
        // save.
        QCOMPARE(comoTexto(m_model->planilha()->folhas()), QStringList({u"[Plan1]"_s, u"A1=UNIT|B1=OBSERVAÇÃO"_s}));
    }

    void cancelarAberturaNaoMudaNada()
    {
        m_model->setUnits({u"C1"_s});
        // No path was queued, which the fake chooser answers as a cancelled dialog.
        aguardar(m_model->carregar());
        QCOMPARE(m_model->units(), QStringList{u"C1"_s});
        QVERIFY(m_fakeUi->dialogos.isEmpty());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestLeituraOffline)
#include "tst_leitura_offline.moc"
