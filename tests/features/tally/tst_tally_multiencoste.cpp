// The multi-berth tally's hub and positioning against the fake back end with the recording UI port: the
// hub's differences from the single-berth one, the positioning's checks in their order, the bodies of the
// creation and the update, what a loaded positioning fills, and the form's life around a write.
#include "Interfaces/equipe_model.h"
#include "components/controles/dropdown_busca.h"
#include "components/controles/itens_dropdown.h"
#include "posicionamento_multiencoste_tela.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "tally_model.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Reads go to the "read" services and the positioning's write to the "crud" one, so lookups and
// writes of a positioning are logged under different paths and can be counted apart.
const char *const modais = "/cadastroread/api/Modal";
const char *const viagensDoModal = "/recebimentoread/api/Viagem/ViagemGetByModal";
const char *const posicionamentoDaViagem = "/recebimentoread/api/TallyMultiencoste/PosicionamentoByIdViagem";
const char *const posicionamento = "/recebimentocrud/api/TallyMultiencoste/Posicionamento";
// Carries the id of viagem611() in its path, while the positioning lookup gets the id as a query.
// A change of the trip's id has to be made here and in the replies too.
const char *const viagemPorId = "/recebimentoread/api/Viagem/611";
const char *const responsaveis = "/recebimentoread/api/Responsavel";
const char *const equipes = "/cadastroread/api/Equipe";

// The lookup by id still answers with an array. The two replies differ in the gate entry alone, so
// a different outcome can only come from that field.
const std::string comPortaria = R"([{"id": 611, "numviagem": "TREM-611", "dtentradaportaria": "2026-03-06T06:30:00"}])";
const std::string semPortaria = R"([{"id": 611, "numviagem": "TREM-611", "dtentradaportaria": null}])";

// The trip handed to the hub and to the positioning screen. Its gate entry is left unset: a
// confirmation that passes has taken it from the trip lookup, not from this object.
ViagemTallyModel viagem611()
{
    ViagemTallyModel v;
    v.id = 611;
    v.numviagem = u"TREM-611"_s;
    v.qtdvagoes = 4;
    return v;
}

// Id 22 is what the write bodies expect as "idequipe" and what the loaded positionings carry for
// their crew.
EquipeModel equipeB()
{
    return EquipeModel{22, u"EQUIPE B"_s};
}

// Id 32 goes out as "idresponsavel"; the same id and name form the second entry of the people's
// list in aLoadedPositioningFillsTheForm.
ResponsavelVagoesMultiencosteModel marcos()
{
    ResponsavelVagoesMultiencosteModel r;
    r.id = 32;
    r.responsavel = u"MARCOS TEIXEIRA"_s;
    return r;
}

// One flag per row, in list order, as the dropdown's own model reports it. A list with no rows yet
// gives an empty result, so callers open the dropdown and wait for its loading to end before
// asking.
QList<bool> selecionadas(DropdownBusca *dropdown)
{
    QList<bool> marcadas;
    ItensDropdown *itens = dropdown->itens();
    for (int i = 0; i < itens->rowCount(); ++i)
        marcadas << itens->data(itens->index(i), ItensDropdown::SelecionadoRole).toBool();
    return marcadas;
}

} // namespace

// Each test programs the fake server's replies, drives a hub or the positioning screen through its
// public calls, then compares the dialogs, the navigation and the requests logged. Replies to the
// lookups made at opening must be in place before aberta(); later ones can be swapped while the
// screen is open.
class TestTallyMultiencoste : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() for each test and data row. Screens and hubs are built on its services,
    // so they stay local to the test function and are gone before cleanup() destroys it.
    std::unique_ptr<AmbienteDeModelo> m_amb;

    // Returns the screen with its positioning lookup over. The crews and the people may still be
    // on their way, so a test that depends on those has to wait for them itself.
    [[nodiscard]] std::unique_ptr<PosicionamentoMultiencosteTela> aberta()
    {
        auto tela = std::make_unique<PosicionamentoMultiencosteTela>(m_amb->servicos());
        // The trip has to be set before abrir(), which looks up the positioning by the trip's id
        // ("idViagem=611").
        tela->setViagemJson(viagem611().toJson());
        tela->abrir();
        // QVERIFY cannot be used in a function that returns a value, so a wait that runs out of
        // its 5 seconds is not reported here; it surfaces in the caller's own checks.
        [[maybe_unused]] const bool carregou = QTest::qWaitFor([&] { return !tela->processando(); }, 5000);
        return tela;
    }

    // The six inputs, valid but the one left out: no auxiliary count of 0 exists, machine counts of 0 do.
    static void preencher(PosicionamentoMultiencosteTela &tela, const QString &semCampo = {})
    {
        // The value 2 reappears as "qtdauxiliar":2 in the expected bodies. The name in semCampo
        // must match one of these strings exactly; an unknown name leaves nothing out and the form
        // is filled whole.
        if (semCampo != u"auxiliares"_s)
            tela.escolherAuxiliares(2);
        // Zero on purpose: the check has to tell a count chosen as 0 from one not chosen at all,
        // and the write must carry the 0.
        if (semCampo != u"09T"_s)
            tela.escolher09T(0);
        if (semCampo != u"16T"_s)
            tela.escolher16T(0);
        // Not an omission but a crew chosen without an id. The write names the crew by id, so this
        // case has to be refused just like no crew.
        if (semCampo == u"equipe sem id"_s)
            tela.escolherEquipe(EquipeModel{std::nullopt, u"EQUIPE SEM ID"_s});
        else if (semCampo != u"equipe"_s)
            tela.escolherEquipe(equipeB());
        if (semCampo != u"responsavel"_s)
            tela.escolherResponsavel(marcos());
        // Local time, written to the body as "2026-03-06T07:15:00.000", with milliseconds and no
        // zone.
        if (semCampo != u"data"_s)
            tela.setDataPosicionamento(QDateTime(QDate(2026, 3, 6), QTime(7, 15)));
    }

    // The dialogs shown since init(), each as "title: message", for example "Erro: Selecione a
    // equipe". The list grows through a test, so comparing it whole also proves that no other
    // dialog appeared.
    [[nodiscard]] QStringList mensagens() const { return m_amb->ui.dialogosComTitulo(); }

private Q_SLOTS:
    // Qt Test runs this before every test function and again for every data row. A test replaces
    // one of these replies by setting the same method and path again.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        // The login, not the display name, is what the write bodies carry as "vistoriador" and
        // "usuario".
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        // With a gate entry by default, a filled form passes all its checks; tests of the missing
        // entry replace this reply.
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(comPortaria));
        // No crews, no people, no positioning, unless a test says otherwise.
        m_amb->servidor.setReply("GET", equipes, jsonReply("[]"));
        m_amb->servidor.setReply("GET", responsaveis, jsonReply("[]"));
        // An empty 204 stands for a trip without a positioning: the form opens blank and its
        // confirmation creates one.
        m_amb->servidor.setReply("GET", posicionamentoDaViagem, textReply("", 204));
    }

    // Runs after failed tests too, so no logged request, dialog or programmed reply reaches the
    // next row.
    void cleanup() { m_amb.reset(); }

    // The multi-berth hub's four tiles in each language, each opening its own page with the trip alone.
    void theHubHasFourTilesGivenTheTripAlone_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QStringList>("titulos");

        // The order is that of the tiles, and the position in the list is the index given to
        // abrirMenu().
        QTest::newRow("pt") << u"pt"_s
                            << QStringList{u"Posicionamento"_s, u"Paralisação"_s, u"Encoste"_s, u"Ocorrências"_s};
        QTest::newRow("es") << u"es"_s
                            << QStringList{u"Posicionamiento"_s, u"Interrupción"_s, u"Atraque"_s, u"Ocurrencias"_s};
        QTest::newRow("en") << u"en"_s << QStringList{u"Positioning"_s, u"Stoppage"_s, u"Berthing"_s, u"Occurrences"_s};
    }

    void theHubHasFourTilesGivenTheTripAlone()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, titulos);
        // The language is set before either hub is built, so both give their titles in the row's
        // language. The icons and pages checked below are the same for the three languages.
        m_amb->settings.changeLocale(idioma);

        TallyModel model(m_amb->servicos(), TallyModel::Hub::Multiencoste);
        QCOMPARE(model.titulosMenus(), titulos);
        QCOMPARE(model.iconesMenus(), (QStringList{u"departure_board"_s, u"schedule"_s, u"train"_s, u"warning"_s}));
        // The single-berth hub keeps its three, its berthing "Docking" in English.
        TallyModel unico(m_amb->servicos(), TallyModel::Hub::Tally);
        // The size is checked first, as a failed QCOMPARE leaves the function before the third
        // title is read.
        QCOMPARE(unico.titulosMenus().size(), 3);
        // Only English has two words for this tile; in Portuguese and Spanish both hubs share the
        // multi-berth title.
        QCOMPARE(unico.titulosMenus().at(2), idioma == u"en"_s ? u"Docking"_s : titulos.at(2));

        const ModalModel trem{.id = 1, .descricao = u"FERROVIARIO"_s};
        // Page names, unlike the titles, have no accents, are not translated and say "Ocorrencia"
        // in the singular. They pair with the menus by index.
        const QStringList paginas{u"Posicionamento"_s, u"Paralisacao"_s, u"Encoste"_s, u"Ocorrencia"_s};
        const QList<tally::Menu> menus = TallyModel::menusTallyMultiencoste();
        for (qsizetype i = 0; i < menus.size(); ++i) {
            // The action only describes the page to open and its properties; nothing navigates
            // here. It receives the modal too, but the keys checked below show that the modal is
            // not passed on to the page.
            const tally::TelaMenu tela = menus.at(i).acao(trem, viagem611());
            // For index 1 this gives qrc:/Dromik/Tally/ParalisacaoMultiencoste.qml.
            QCOMPARE(tela.pagina.toString(), u"qrc:/Dromik/Tally/"_s + paginas.at(i) + u"Multiencoste.qml"_s);
            QCOMPARE(tela.propriedades.keys(), QStringList{u"viagemJson"_s});
            QCOMPARE(tela.propriedades.value(u"viagemJson"_s).toString(), viagem611().toJson());
        }

        // "Ocorrências" opens only with both choices.
        model.abrirMenu(3);
        // Nothing is chosen yet, so the tap must leave no navigation behind.
        QVERIFY(m_amb->ui.navegacao.isEmpty());
        model.setSelectedTipoViagem(trem);
        model.setSelectedViagem(viagem611());
        model.abrirMenu(3);
        // Exactly one entry: the tap refused earlier was dropped, not kept to be carried out once
        // the choices were made.
        QCOMPARE(m_amb->ui.navegacao, QStringList{u"empilhar qrc:/Dromik/Tally/OcorrenciaMultiencoste.qml"_s});
    }

    // Which entries of a list the hub takes for the chosen one: the single-berth hub by id, the multi-berth
    // one a modal by id and description and a trip by six fields.
    void theHubsTellEntriesApartTheirOwnWay_data()
    {
        QTest::addColumn<TallyModel::Hub>("hub");
        QTest::addColumn<QList<bool>>("modaisMarcados");
        QTest::addColumn<QList<bool>>("viagensMarcadas");

        // The first entry of each list is the one chosen. By id alone, both modals with id 1 are
        // marked and the one with id 2 is not; all three trips have id 611, so all are marked.
        QTest::newRow("single-berth") << TallyModel::Hub::Tally << QList<bool>{true, true, false}
                                      << QList<bool>{true, true, true};
        // The second modal shares the id but not the description, so it is not marked. The second
        // trip has 5 wagons instead of 4 and drops out, while the third differs only in its gate
        // time, which is not compared, and stays marked.
        QTest::newRow("multi-berth") << TallyModel::Hub::Multiencoste << QList<bool>{true, false, false}
                                     << QList<bool>{true, false, true};
    }

    void theHubsTellEntriesApartTheirOwnWay()
    {
        QFETCH(TallyModel::Hub, hub);
        QFETCH(QList<bool>, modaisMarcados);
        QFETCH(QList<bool>, viagensMarcadas);
        m_amb->servidor.setReply("GET", modais, jsonReply(R"([{"id": 1, "descricao": "FERROVIARIO"},
            {"id": 1, "descricao": "FERROVIA"}, {"id": 2, "descricao": "RODOVIARIO"}])"));
        // The same trip once more with another wagon count, then with the gate times changed only.
        m_amb->servidor.setReply("GET", viagensDoModal, jsonReply(R"([
            {"id": 611, "numviagem": "TREM-611", "qtdvagoes": 4, "dtentradaportaria": null},
            {"id": 611, "numviagem": "TREM-611", "qtdvagoes": 5},
            {"id": 611, "numviagem": "TREM-611", "qtdvagoes": 4, "dtentradaportaria": "2026-03-06T06:30:00"}])"));

        TallyModel model(m_amb->servicos(), hub);
        // The modal goes first because the trips are looked up by modal.
        for (DropdownBusca *dropdown : {model.tipoViagemDropdown(), model.viagemDropdown()}) {
            dropdown->abrir();
            QTRY_VERIFY(!dropdown->carregando());
            dropdown->escolherIndice(0);
            // Opened again so that the flags are read from a list opened with the choice already
            // made. Each opening may load from the server, hence a wait after both.
            dropdown->abrir();
            QTRY_VERIFY(!dropdown->carregando());
        }
        QCOMPARE(selecionadas(model.tipoViagemDropdown()), modaisMarcados);
        QCOMPARE(selecionadas(model.viagemDropdown()), viagensMarcadas);
        QCOMPARE(model.selectedTipoViagem().descricao, u"FERROVIARIO"_s);
        // The count of 4 tells the chosen trip from the second entry, which has the same id and
        // number but 5 wagons.
        QCOMPARE(model.selectedViagem().qtdvagoes, std::optional<qint64>(4));
    }

    // The choices offered: auxiliaries 1 to 8, 09T 0 to 8, 16T 0 to 6.
    void theCountsOfferedStartAtOneForAuxiliariesOnly()
    {
        auto tela = aberta();
        QCOMPARE(tela->auxiliares()->textos(),
                 (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
        // With the first entry and the size, nine texts counted up from 0 end at 8, and the seven
        // of the 16T list below end at 6.
        QCOMPARE(tela->maquinas09T()->textos().first(), u"0"_s);
        QCOMPARE(tela->maquinas09T()->textos().size(), 9);
        QCOMPARE(tela->maquinas16T()->textos().first(), u"0"_s);
        QCOMPARE(tela->maquinas16T()->textos().size(), 7);
    }

    // The checks in their order, the first failing one in the error dialog; the trip's gate entry is asked
    // only once the six inputs pass, and nothing is written on any failure.
    void theFirstFailingCheckIsShownAndNothingIsSent_data()
    {
        QTest::addColumn<QString>("vazio"); // the input left out; empty: none
        QTest::addColumn<QByteArray>("viagem"); // the trip lookup's answer
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("perguntaViagem");

        const QByteArray com(comPortaria.c_str());
        const QByteArray sem(semPortaria.c_str());
        // Two things are wrong at once, the missing count and the missing gate entry. The count's
        // message must win, and the trip must not even be looked up.
        QTest::newRow("auxiliaries, before a trip without gate entry")
            << u"auxiliares"_s << sem << u"Preencha a quantidade de auxiliares"_s << false;
        QTest::newRow("09T") << u"09T"_s << com << u"Preencha a quantidade de máquinas 09T"_s << false;
        QTest::newRow("16T") << u"16T"_s << com << u"Preencha a quantidade de máquinas 16T"_s << false;
        QTest::newRow("crew") << u"equipe"_s << com << u"Selecione a equipe"_s << false;
        // Same message as for no crew chosen, so the check looks at the id and not just at whether
        // a crew is there.
        QTest::newRow("a crew without id") << u"equipe sem id"_s << com << u"Selecione a equipe"_s << false;
        QTest::newRow("responsible") << u"responsavel"_s << com
                                     << u"Selecione o responsável pelo fechamento dos vagões"_s << false;
        QTest::newRow("moment") << u"data"_s << com << u"Insira a data e hora do posicionamento"_s << false;
        // The gate entry is null in this reply; the row below covers an empty text, which must
        // count as missing as well.
        QTest::newRow("no gate entry") << QString() << sem << u"Viagem não possui Data Entrada Portaria"_s << true;
        // The first trip of the answer has a gate entry but is not the one asked for. Reading the
        // first element instead of the one with id 611 would let the confirmation through.
        QTest::newRow("an empty gate entry")
            << QString()
            << QByteArray(R"([{"id": 1, "dtentradaportaria": "2026-01-01"}, {"id": 611, "dtentradaportaria": ""}])")
            << u"Viagem não possui Data Entrada Portaria"_s << true;
        // An empty answer says nothing about the gate entry, so the general failure message is
        // expected instead of the one about the gate.
        QTest::newRow("no trip found") << QString() << QByteArray("[]")
                                       << u"Não foi possível concluir. Tente de novo."_s << true;
    }

    void theFirstFailingCheckIsShownAndNothingIsSent()
    {
        QFETCH(QString, vazio);
        QFETCH(QByteArray, viagem);
        QFETCH(QString, mensagem);
        QFETCH(bool, perguntaViagem);
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(viagem.toStdString()));
        // The write would succeed if it were sent. A check that let the form through would
        // therefore show up as a success dialog and a logged request.
        m_amb->servidor.setReply("POST", posicionamento, textReply("OK"));

        auto tela = aberta();
        preencher(*tela, vazio);

        tela->verifyAllCampos();
        QTRY_COMPARE(mensagens(), QStringList{u"Erro: "_s + mensagem});
        // The confirmation awaits each of its requests: once it is over, any of them would be logged.
        QTRY_VERIFY(!tela->processando());
        // Zero requests when one of the six inputs fails, one when all of them pass and the gate
        // entry decides.
        QCOMPARE(m_amb->pedidos(viagemPorId).size(), size_t(perguntaViagem ? 1 : 0));
        // Looked up by path without a method, so an update by PUT would be caught as well as a
        // creation by POST.
        QVERIFY(m_amb->pedidos(posicionamento).empty());
    }

    // A trip without a positioning, or with one whose id is missing or 0, is created with POST; one with an
    // id is updated with PUT, "id" first. The flat body names the person and the crew by id and writes the
    // machine counts under lower-case keys.
    void theWriteCreatesOrUpdatesWithItsFlatBody_data()
    {
        QTest::addColumn<QByteArray>("carregado"); // empty: none
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("sucesso");

        // The part shared by all rows, without its opening brace, so that a row can put "{" or
        // "{\"id\":7," before it. Bodies are compared as text: the order of the keys, the date
        // format and the absence of spaces all count.
        const QString resto
            = uR"("idviagem":611,"idresponsavel":32,"idequipe":22,"dtposicionamento":"2026-03-06T07:15:00.000","qtdauxiliar":2,"qtdmaq09t":0,"qtdmaq16t":0,"vistoriador":"ana.souza","usuario":"ana.souza"})"_s;
        const QString registrado = u"Posicionamento registrado com sucesso"_s;
        QTest::newRow("none loaded") << QByteArray() << u"POST"_s << u"{"_s + resto << registrado;
        // An id of 0 is treated as no id, so this is a creation and the body carries no "id". The
        // loaded count of 5 gives way to the 2 entered in the form.
        QTest::newRow("loaded with id 0") << QByteArray(R"({"id": 0, "idviagem": 611, "qtdauxiliar": 5})") << u"POST"_s
                                          << u"{"_s + resto << registrado;
        QTest::newRow("loaded without id")
            << QByteArray(R"({"idviagem": 611, "qtdauxiliar": 5})") << u"POST"_s << u"{"_s + resto << registrado;
        // The only row with a usable id: the method, the leading "id" and the success message all
        // change together.
        QTest::newRow("loaded with id 7") << QByteArray(R"({"id": 7, "idviagem": 611, "qtdauxiliar": 5})") << u"PUT"_s
                                          << u"{\"id\":7,"_s + resto << u"Posicionamento atualizado com sucesso"_s;
    }

    void theWriteCreatesOrUpdatesWithItsFlatBody()
    {
        QFETCH(QByteArray, carregado);
        QFETCH(QString, metodo);
        QFETCH(QString, corpo);
        QFETCH(QString, sucesso);
        // Without a body in the row, the 204 set by init() stays in force.
        if (!carregado.isEmpty())
            m_amb->servidor.setReply("GET", posicionamentoDaViagem, jsonReply(carregado.toStdString()));
        m_amb->servidor.setReply(metodo.toStdString(), posicionamento, textReply("OK"));

        auto tela = aberta();
        // A positioning with id 0 or without an id still counts as loaded. The choice between POST
        // and PUT rests on the id, not on whether something was loaded.
        QCOMPARE(tela->posicionamentoCarregado().has_value(), !carregado.isEmpty());
        preencher(*tela);
        tela->verifyAllCampos();
        QTRY_COMPARE(mensagens(), QStringList{u"Sucesso: "_s + sucesso});
        QCOMPARE(m_amb->corpos(metodo.toStdString(), posicionamento), QStringList{corpo});
        // Counts the writes of either method, so a creation followed by an update would fail here.
        QCOMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));
    }

    // What a loaded positioning fills: the counts read under "qtdmaQ09T"/"qtdmaQ16T" only, the crew and the
    // person by id and description, so that the person's entry of the list shows as the one chosen; a crew
    // or a person without an id stays unchosen.
    void aLoadedPositioningFillsTheForm_data()
    {
        QTest::addColumn<QByteArray>("carregado");
        QTest::addColumn<std::optional<int>>("auxiliares");
        QTest::addColumn<std::optional<int>>("maq09T");
        QTest::addColumn<std::optional<int>>("maq16T");
        QTest::addColumn<std::optional<qint64>>("idEquipe");
        QTest::addColumn<QList<bool>>("pessoasMarcadas");

        // The server shortens the name to "M. TEIXEIRA" while the list says "MARCOS TEIXEIRA". The
        // second entry must be marked all the same, since id 32 matches.
        QTest::newRow("upper-case machine keys")
            << QByteArray(R"({"id": 7, "idviagem": 611, "responsavel": {"id": 32, "descricao": "M. TEIXEIRA"},
                 "equipe": {"id": 22, "descricao": "EQUIPE B"}, "qtdauxiliar": 3, "qtdmaQ16T": 1, "qtdmaQ09T": 2,
                 "dtposicionamento": "2026-03-06T05:45:00.000"})")
            << std::optional<int>(3) << std::optional<int>(2) << std::optional<int>(1) << std::optional<qint64>(22)
            << QList<bool>{false, true, false};
        // These are the spellings the write uses, but the reading does not accept them: both
        // machine counts stay unset, which is not the same as 0. The other fields are filled as
        // usual.
        QTest::newRow("lower-case machine keys")
            << QByteArray(R"({"id": 7, "idviagem": 611, "responsavel": {"id": 31, "descricao": "LUCIANA PRADO"},
                 "equipe": {"id": 22, "descricao": "EQUIPE B"}, "qtdauxiliar": 3, "qtdmaq16t": 1, "qtdmaq09t": 2})")
            << std::optional<int>(3) << std::optional<int>() << std::optional<int>() << std::optional<qint64>(22)
            << QList<bool>{true, false, false};
        // Covers both forms of absence: the person is an object whose fields are null, the crew's
        // key is not there at all.
        QTest::newRow("without crew or person")
            << QByteArray(R"({"id": 7, "idviagem": 611, "responsavel": {"id": null, "descricao": null},
                 "qtdauxiliar": 1})")
            << std::optional<int>(1) << std::optional<int>() << std::optional<int>() << std::optional<qint64>()
            << QList<bool>{false, false, false};
    }

    void aLoadedPositioningFillsTheForm()
    {
        QFETCH(QByteArray, carregado);
        QFETCH(std::optional<int>, auxiliares);
        QFETCH(std::optional<int>, maq09T);
        QFETCH(std::optional<int>, maq16T);
        QFETCH(std::optional<qint64>, idEquipe);
        QFETCH(QList<bool>, pessoasMarcadas);
        m_amb->servidor.setReply("GET", posicionamentoDaViagem, jsonReply(carregado.toStdString()));
        // Set before the screen opens, because opening it is what asks for the people.
        m_amb->servidor.setReply("GET", responsaveis, jsonReply(R"([
            {"id": 31, "responsavel": "LUCIANA PRADO", "idtiporesponsavel": 2, "tiporesponsavel": "FECHAMENTO"},
            {"id": 32, "responsavel": "MARCOS TEIXEIRA", "idtiporesponsavel": 2, "tiporesponsavel": "FECHAMENTO"},
            {"id": 33, "responsavel": "RENATA GOMES", "idtiporesponsavel": 2, "tiporesponsavel": "FECHAMENTO"}])"));

        auto tela = aberta();
        QCOMPARE(QString::fromStdString(m_amb->pedidos(posicionamentoDaViagem).front().query()), u"idViagem=611"_s);
        QCOMPARE(tela->quantidadeAuxiliares(), auxiliares);
        QCOMPARE(tela->quantidade09T(), maq09T);
        QCOMPARE(tela->quantidade16T(), maq16T);
        // A missing crew and a crew without an id both come out as an empty id here, which is what
        // the last row expects.
        QCOMPARE(tela->equipe() ? tela->equipe()->id : std::nullopt, idEquipe);
        // The people come by a request of their own that aberta() does not wait for.
        QTRY_COMPARE(tela->responsaveis().size(), 3);
        // The server is asked for the people of type 2 only, the type the three entries above
        // carry.
        QCOMPARE(QString::fromStdString(m_amb->pedidos(responsaveis).front().query()), u"idtiporesponsavel=2"_s);
        tela->responsavelDropdown()->abrir();
        QTRY_VERIFY(!tela->responsavelDropdown()->carregando());
        QCOMPARE(selecionadas(tela->responsavelDropdown()), pessoasMarcadas);
    }

    // A second tap while the first confirmation waits for the server sends nothing more.
    void aDoubleTapCreatesOnePositioning()
    {
        // The reply is kept back until release(), which leaves the first confirmation in the
        // middle of its write while the second tap comes. The test and the programmed reply share
        // the hold.
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", posicionamento, fake::heldUntilReleased(textReply("OK"), hold));
        auto tela = aberta();
        // The list of requests under way is compared whole further down, where a late crew or
        // people lookup would be mistaken for a second confirmation's request.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList()); // the crews and the people too
        preencher(*tela);

        tela->verifyAllCampos();
        QTRY_COMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));
        // By now the checks and the trip lookup are over and the write itself is pending; the
        // screen must still count as busy.
        QVERIFY(tela->processando());
        tela->verifyAllCampos();
        // Refused at once: the first positioning alone is on its way.
        QCOMPARE(m_amb->pedidosNoAr(), QStringList{QLatin1String(posicionamento)});
        hold->release();
        QTRY_COMPARE(mensagens(), QStringList{u"Sucesso: Posicionamento registrado com sucesso"_s});
        // Counting only once the screen is idle leaves time for a write queued by the second tap
        // to show up.
        QTRY_VERIFY(!tela->processando());
        QCOMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));
        // One trip lookup as well: the second tap was turned away before it reached the gate entry
        // check, not just before the write.
        QCOMPARE(m_amb->pedidos(viagemPorId).size(), size_t(1));
    }

    // After "OK" the form empties at once and fills again with the server's copy, which the next
    // confirmation updates.
    void afterOkTheFormEmptiesAndRefillsFromTheServer()
    {
        m_amb->servidor.setReply("POST", posicionamento, textReply("OK"));
        // Both writes are prepared because the test confirms twice, first creating and then
        // updating.
        m_amb->servidor.setReply("PUT", posicionamento, textReply("OK"));
        auto tela = aberta();
        QVERIFY(!tela->posicionamentoCarregado());
        preencher(*tela);
        auto hold = std::make_shared<fake::ReplyHold>();
        // Swapped in only now, after the opening has used up the 204 from init(). The lookup that
        // follows the write gets this copy with id 9, and holding it back makes the emptied form
        // visible in between.
        m_amb->servidor.setReply("GET", posicionamentoDaViagem,
                                 fake::heldUntilReleased(jsonReply(R"({"id": 9, "idviagem": 611,
            "responsavel": {"id": 32, "descricao": "MARCOS TEIXEIRA"}, "equipe": {"id": 22, "descricao": "EQUIPE B"},
            "qtdauxiliar": 2, "qtdmaQ16T": 0, "qtdmaQ09T": 0, "dtposicionamento": "2026-03-06T07:15:00.000"})"),
                                                         hold));

        tela->verifyAllCampos();
        // One lookup at opening and one after the "OK". Once the second is logged, the write is
        // done and its reply is still held.
        QTRY_COMPARE(m_amb->pedidos(posicionamentoDaViagem).size(), size_t(2));
        QCOMPARE(mensagens(), QStringList{u"Sucesso: Posicionamento registrado com sucesso"_s});
        // The reload belongs to the same busy period, so the emptied form cannot be confirmed in
        // the meantime.
        QVERIFY(tela->processando());
        // Emptied means unset, not 0: a 0 left in a machine count would pass as a choice.
        QCOMPARE(tela->quantidadeAuxiliares(), std::nullopt);
        QCOMPARE(tela->quantidade09T(), std::nullopt);
        QVERIFY(!tela->equipe());
        QVERIFY(!tela->responsavel());
        QVERIFY(!tela->dataPosicionamento().isValid());

        hold->release();
        QTRY_VERIFY(!tela->processando());
        QCOMPARE(tela->quantidadeAuxiliares(), std::optional<int>(2));
        // The server's 0 comes back as a chosen 0, unlike the unset count of the emptied form, so
        // the next confirmation passes this check.
        QCOMPARE(tela->quantidade16T(), std::optional<int>(0));
        // The positioning sends the name as "descricao"; the form holds it in the person's own
        // "responsavel" field.
        QCOMPARE(tela->responsavel()->responsavel, std::optional<QString>(u"MARCOS TEIXEIRA"_s));
        QCOMPARE(tela->dataPosicionamento(), QDateTime(QDate(2026, 3, 6), QTime(7, 15)));
        // This id turns the next confirmation into an update.
        QCOMPARE(tela->posicionamentoCarregado()->id, std::optional<qint64>(9));

        // Nothing is entered again: the values filled from the server have to pass all the checks
        // by themselves.
        tela->verifyAllCampos();
        QTRY_COMPARE(mensagens().size(), 2);
        QCOMPARE(mensagens().last(), u"Sucesso: Posicionamento atualizado com sucesso"_s);
        // Only the start of the body is compared, enough to show that the id came from the
        // reloaded copy and leads the body.
        QVERIFY(m_amb->corpos("PUT", posicionamento).constFirst().startsWith(u"{\"id\":9,\"idviagem\":611,"_s));
    }

    // Any answer but "OK" is shown as it came, and the form keeps its values for another try.
    void aRefusalIsShownAsReturnedAndTheFormKept_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QString>("mostrado");

        // A status of 200 is not enough for success: the text has to be "OK", and any other is
        // shown as an error.
        QTest::newRow("a text with 200") << 200 << QByteArray("Viagem encerrada") << false << u"Viagem encerrada"_s;
        // From an error's JSON only the text under "detalhe" is shown, not the whole body.
        QTest::newRow("an error's detail") << 400 << QByteArray(R"({"detalhe": "Viagem já possui posicionamento"})")
                                           << true << u"Viagem já possui posicionamento"_s;
    }

    void aRefusalIsShownAsReturnedAndTheFormKept()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, resposta);
        QFETCH(bool, json);
        QFETCH(QString, mostrado);
        // The column chooses between a JSON and a plain text reply, each with the row's status.
        m_amb->servidor.setReply("POST", posicionamento,
                                 json ? jsonReply(resposta.toStdString(), status)
                                      : textReply(resposta.toStdString(), status));
        auto tela = aberta();
        preencher(*tela);

        tela->verifyAllCampos();
        QTRY_COMPARE(mensagens(), QStringList{u"Erro: "_s + mostrado});
        QTRY_VERIFY(!tela->processando());
        // The values entered by preencher(), still there after the refusal; a new confirmation
        // needs no typing.
        QCOMPARE(tela->quantidadeAuxiliares(), std::optional<int>(2));
        QCOMPARE(tela->equipe()->id, std::optional<qint64>(22));
        QVERIFY(tela->dataPosicionamento().isValid());
        // Only the lookup made at opening: a refusal does not reload, which would have replaced
        // what was entered.
        QCOMPARE(m_amb->pedidos(posicionamentoDaViagem).size(), size_t(1));
    }
};

// No window or page is loaded: the models are driven directly, and dialogs and navigation are read
// from the recording UI port.
DROMIK_TEST_GUILESS_MAIN(TestTallyMultiencoste)
#include "tst_tally_multiencoste.moc"
