/*
 * Collects unit codes into a list without a server and keeps them, with one observation, in an
 * XLSX workbook. A code confirmed on the reading screen arrives through lerUnit at onEnterUnit,
 * which refuses one already listed. Saving writes the list into m_planilha and then into the file
 * the user picks; loading replaces m_planilha and the list, and the observation when the file
 * gives one. Both run through m_acao, while the question before a removal runs apart from it.
 */
#include "leitura_offline_model.h"

#include "components/leitura/tela_de_leitura.h"
#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "plataforma/seletor_de_arquivos.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcLeituraOffline, "dromik.leituraoffline")

namespace dromik {

namespace {

QString titulo()
{
    return textosDoDromik().errorLabel();
}

} // namespace

LeituraOfflineModel::LeituraOfflineModel(QObject *parent)
    : LeituraOfflineModel(Servicos::doProcesso(), parent)
{ }

LeituraOfflineModel::LeituraOfflineModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_ui(servicos.ui)
    , m_arquivos(servicos.arquivos)
    , m_acao(new AcaoOcupada(this))
    , m_tela(new TelaDeLeitura(servicos, false, *this, this))
{
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &LeituraOfflineModel::focoNaUnit);
    // Done at construction so that a reading can be saved before any file was loaded.
    iniciarArquivo();
}

UnitInputController *LeituraOfflineModel::unitController() const
{
    return m_tela->unit();
}

// An unreadable template and a malformed one end alike: a warning in the log, no alert, and
// m_planilha left empty. The user hears of it only when salvar refuses.
void LeituraOfflineModel::iniciarArquivo()
{
    QFile arquivo(modelo);
    try {
        if (!arquivo.open(QIODevice::ReadOnly))
            throw xlsx::Erro(arquivo.errorString());
        m_planilha = xlsx::PastaDeTrabalho::ler(arquivo.readAll());
    } catch (const xlsx::Erro &erro) {
        qCWarning(lcLeituraOffline) << "template not loaded:" << erro.motivo();
    }
}

void LeituraOfflineModel::setObservacao(const QString &observacao)
{
    // Counts UTF-16 units, so a character outside the basic plane takes two of the 32.
    const QString cortada = observacao.left(tamanhoObservacao);
    const bool mudou = cortada != m_observacao;
    m_observacao = cortada;
    if (mudou)
        qCInfo(lcLeituraOffline).noquote() << "Observação:" << m_observacao;
    // Also when only the cut differs: the field holding the longer text shows the cut one again.
    if (mudou || cortada != observacao)
        Q_EMIT observacaoChanged();
}

QCoro::Task<> LeituraOfflineModel::lerUnit(QString code)
{
    // Nothing is awaited here, so the code is in the list, or refused, before the caller gets the
    // task back.
    onEnterUnit(code);
    co_return;
}

void LeituraOfflineModel::onEnterUnit(const QString &code)
{
    // The comparison is exact, case included: ABC1 and abc1 are two codes.
    if (m_units.contains(code)) {
        m_ui->alertar(tr3(u"Falha ao Coletar"_s, u"Fallo al recolectar"_s, u"Failed to Collect"_s),
                      tr3(u"Unit já coletada"_s, u"Unit ya recolectada"_s, u"Unit already collected"_s));
        return;
    }
    m_units.append(code);
    Q_EMIT unitsChanged();
}

void LeituraOfflineModel::removeUnit(const QString &code)
{
    // No signal when the code is no longer there, as can happen if the list changed while the
    // question was open.
    if (m_units.removeOne(code))
        Q_EMIT unitsChanged();
}

void LeituraOfflineModel::perguntarRemocao(const QString &code)
{
    // Not under the busy flag: a file dialog left open must not keep the list from being edited.
    lancarEmSegundoPlano(this, u"removeUnit"_s, [this, code]() -> QCoro::Task<> { return removerSeConfirmado(code); });
}

// The code is taken by value because the coroutine outlives the call that started it: its frame
// needs a copy of its own until the answer comes.
QCoro::Task<> LeituraOfflineModel::removerSeConfirmado(QString code)
{
    const EntregaAoDono entrega(this, lcLeituraOffline, u"answer to the removal of unit %1"_s.arg(code));
    const QString tituloRemover = tr3(u"Remover Unit"_s, u"Eliminar Unit"_s, u"Remove Unit"_s);
    const QString texto = tr3(u"Remover a unit %1?"_s, u"¿Eliminar la unit %1?"_s, u"Remove unit %1?"_s).arg(code);
    const std::optional<bool> sim = co_await entrega(m_ui->confirmar(tituloRemover, texto, textoSim(), textoNao()));
    // An answer that never arrived counts as a no.
    if (sim && *sim)
        removeUnit(code);
}

void LeituraOfflineModel::setUnits(const QStringList &units)
{
    // Takes the list as given. The check for duplicates belongs to onEnterUnit, so codes repeated
    // in a loaded workbook stay repeated.
    definirPropriedade(this, m_units, units, &LeituraOfflineModel::unitsChanged);
}

void LeituraOfflineModel::salvarLeitura()
{
    m_acao->executar(u"salvarLeitura"_s, [this]() -> QCoro::Task<> { return salvar(); });
}

void LeituraOfflineModel::carregarArquivo()
{
    m_acao->executar(u"carregarArquivo"_s, [this]() -> QCoro::Task<> { return carregar(); });
}

// The two texts are joined as they stand, so inicio has to end with its own colon and space.
void LeituraOfflineModel::falhar(const QString &inicio, const QString &motivo)
{
    qCWarning(lcLeituraOffline).noquote() << inicio << motivo;
    m_ui->alertar(titulo(), inicio + motivo);
}

QCoro::Task<> LeituraOfflineModel::salvar()
{
    const QString naoSalvou = tr3(u"Não foi possível salvar o arquivo: "_s, u"No se pudo guardar el archivo: "_s,
                                  u"Could not save the file: "_s);
    // Both refusals come before the workbook is touched, so m_planilha keeps its former cells.
    if (m_observacao.isEmpty()) {
        m_ui->alertar(titulo(), tr3(u"Observação vazia"_s, u"Observación vacía"_s, u"Empty observation"_s));
        co_return;
    }
    if (!m_planilha) {
        falhar(naoSalvou,
               tr3(u"a planilha modelo não foi carregada"_s, u"la planilla modelo no se cargó"_s,
                   u"the template workbook was not loaded"_s));
        co_return;
    }

    // One row per entry, and columns A and B cleared below: rows of an earlier, longer reading must not come
    // back on the next load.
    QList<xlsx::TextoNaCelula> celulas;
    for (qsizetype i = 0; i < m_units.size(); ++i) {
        // Row 1 is the header, so entry 0 goes to row 2. Three codes fill rows 2 to 4,
        // ultimaEscrita is 4, and clearing starts at row 5. With no codes it is 1, and all
        // existing rows below the header are cleared.
        const int linha = int(i) + 2;
        celulas.append({linha, 1, m_units.at(i)});
        celulas.append({linha, 2, m_observacao});
    }
    const int ultimaEscrita = int(m_units.size()) + 1;
    for (const xlsx::Folha &existente : m_planilha->folhas()) {
        if (existente.nome.compare(folha, Qt::CaseInsensitive) != 0)
            continue;
        for (const xlsx::Linha &linha : existente.linhas)
            if (linha.numero > ultimaEscrita) {
                // A cell without text is an order to remove it. Only columns A and B are named, so
                // whatever else the row holds stays.
                celulas.append({linha.numero, 1, std::nullopt});
                celulas.append({linha.numero, 2, std::nullopt});
            }
        break;
    }
    QByteArray bytes;
    try {
        // The bytes are made before the dialog opens: a workbook that cannot be written is
        // reported without asking for a path, and the file holds the reading as it stood then. The
        // edits stay in m_planilha even if the dialog is cancelled.
        m_planilha->escrever(folha, celulas);
        bytes = m_planilha->bytes();
    } catch (const xlsx::Erro &erro) {
        falhar(naoSalvou, erro.motivo());
        co_return;
    }

    const EntregaAoDono entrega(this, lcLeituraOffline, u"file chosen to save"_s);
    const std::optional<std::optional<QString>> caminho = co_await entrega(m_arquivos->salvar(nomeSugerido, {}));
    // Two levels of optional: the outer one is empty when no answer was delivered, the inner one
    // when no file was chosen. Neither case is an error.
    if (!caminho || !*caminho)
        co_return;
    // Written aside and put in place only once complete: a failed write never leaves half a file.
    QSaveFile arquivo(**caminho);
    // Comparing the count catches a short write as well as a failed one. The commit has to come
    // last, as it is the step that replaces the target.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        falhar(naoSalvou, arquivo.errorString());
}

QCoro::Task<> LeituraOfflineModel::carregar()
{
    const EntregaAoDono entrega(this, lcLeituraOffline, u"file chosen to load"_s);
    const QList<FiltroDeArquivos> filtros{{u"Planilha"_s, {u"xlsx"_s}}};
    const std::optional<std::optional<QString>> escolhido = co_await entrega(m_arquivos->abrir(filtros));
    if (!escolhido)
        co_return;
    const std::optional<QString> &caminho = *escolhido;
    if (!caminho) {
        qCInfo(lcLeituraOffline) << "Nenhum arquivo selecionado";
        co_return;
    }

    // The whole file is read and checked before anything changes: a refused file leaves the reading as it was.
    const QString naoAbriu = tr3(u"Não foi possível abrir o arquivo: "_s, u"No se pudo abrir el archivo: "_s,
                                 u"Could not open the file: "_s);
    QFile arquivo(*caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        falhar(naoAbriu, arquivo.errorString());
        co_return;
    }
    // Checked before readAll, so an oversized file is not brought into memory. Exactly 64 MiB
    // still passes.
    if (arquivo.size() > maximoBytesDoArquivo) {
        falhar(naoAbriu,
               tr3(u"o arquivo é grande demais para uma planilha de leitura"_s,
                   u"el archivo es demasiado grande para una planilla de lectura"_s,
                   u"the file is too large for a reading workbook"_s));
        co_return;
    }
    std::optional<xlsx::PastaDeTrabalho> planilha;
    Leitura leitura;
    try {
        planilha = xlsx::PastaDeTrabalho::ler(arquivo.readAll());
        // Inside the try as well, since too many codes throw just like a malformed workbook.
        leitura = lerLeitura(*planilha);
    } catch (const xlsx::Erro &erro) {
        falhar(naoAbriu, erro.motivo());
        co_return;
    }
    m_planilha = std::move(planilha);
    // A workbook whose rows were all skipped gives no observation, and the one already typed
    // stays. Otherwise the setter cuts the loaded text to its limit.
    if (leitura.observacao)
        setObservacao(*leitura.observacao);
    setUnits(leitura.units);
}

LeituraOfflineModel::Leitura LeituraOfflineModel::lerLeitura(const xlsx::PastaDeTrabalho &planilha)
{
    Leitura leitura;
    // The sheets are all read in order, whatever their names, and their codes go into one list.
    for (const xlsx::Folha &folhaLida : planilha.folhas()) {
        for (const xlsx::Linha &linha : folhaLida.linhas) {
            const QString codigo = linha.celulas.value(0).value_or(QString());
            // The header row: its title holds UNIT in capitals.
            if (codigo.contains("UNIT"_L1))
                continue;
            if (!codigo.isEmpty()) {
                // Tested before the append, so exactly 100,000 codes pass and the next one throws.
                if (leitura.units.size() >= maximoDeCodigos)
                    throw xlsx::Erro(tr3(u"a planilha tem mais de %1 códigos"_s,
                                         u"la planilla tiene más de %1 códigos"_s,
                                         u"the workbook holds more than %1 codes"_s)
                                         .arg(maximoDeCodigos));
                leitura.units.append(codigo);
            }
            // Each row overwrites the one before, so the last row not skipped decides. A missing
            // column B counts as an empty text: with an observation in B2 and only a code in row
            // 3, the result is empty.
            leitura.observacao = linha.celulas.value(1).value_or(QString());
        }
    }
    return leitura;
}

} // namespace dromik
