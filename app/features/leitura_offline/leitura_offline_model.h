#pragma once

#include "components/leitura/unit_input_controller.h"
#include "components/leitura/variante_de_leitura.h"
#include "xlsx_pasta.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class AcaoOcupada;
class SeletorDeArquivos;
class UiPort;
struct Servicos;

// The offline reading: unit codes collected without the server, kept in an XLSX workbook on the computer
// ("Plan1": codes in column A, the observation in column B, from row 2) and loaded again later to go on.
class LeituraOfflineModel : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    // The unit field: each edit in capitals with the focus kept, each confirmed code to onEnterUnit. With
    // nobody logged in the ten-character mask never applies.
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY observacaoChanged)
    Q_PROPERTY(QStringList units READ units NOTIFY unitsChanged)

public:
    static constexpr int tamanhoObservacao = 32;
    // More codes than a clerk reads in a shift by far: a larger file is not a reading.
    static constexpr int maximoDeCodigos = 100'000;
    static constexpr qint64 maximoBytesDoArquivo = 64LL * 1024 * 1024;
    static inline const QString folha = QStringLiteral("Plan1");
    static inline const QString nomeSugerido = QStringLiteral("leitura_offline.xlsx");
    static inline const QString modelo = QStringLiteral(":/Dromik/LeituraOffline/planilha.xlsx");

    explicit LeituraOfflineModel(QObject *parent = nullptr);
    explicit LeituraOfflineModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] UnitInputController *unitController() const;
    [[nodiscard]] QString observacao() const { return m_observacao; }
    // Cut to 32 characters, whatever they are (a line break counts).
    void setObservacao(const QString &observacao);
    [[nodiscard]] QStringList units() const { return m_units; }
    void setUnits(const QStringList &units);
    // The workbook saves write into: the template, or the last file loaded; none when the template failed.
    [[nodiscard]] const std::optional<xlsx::PastaDeTrabalho> &planilha() const { return m_planilha; }

    // A code the unit field confirmed: appended, or refused with the alert when the list holds it already.
    void onEnterUnit(const QString &code);
    // Removes the code's first occurrence.
    Q_INVOKABLE void removeUnit(const QString &code);
    // Asks whether to remove a tapped code; only yes removes it.
    Q_INVOKABLE void perguntarRemocao(const QString &code);
    [[nodiscard]] QCoro::Task<> removerSeConfirmado(QString code);

    // Writes the reading into the workbook and offers to save it as a file.
    Q_INVOKABLE void salvarLeitura();
    // Lets the clerk pick a workbook and replaces the reading with what it holds.
    Q_INVOKABLE void carregarArquivo();
    // The same two for a caller that waits.
    [[nodiscard]] QCoro::Task<> salvar();
    [[nodiscard]] QCoro::Task<> carregar();

    // The codes and the observation a workbook holds; throws xlsx::Erro past maximoDeCodigos.
    struct Leitura {
        QStringList units;
        std::optional<QString> observacao; // none when every row was skipped
    };
    [[nodiscard]] static Leitura lerLeitura(const xlsx::PastaDeTrabalho &planilha);

Q_SIGNALS:
    // The unit field takes the keyboard focus back.
    void focoNaUnit();
    void observacaoChanged();
    void unitsChanged();

private:
    void iniciarArquivo();
    [[nodiscard]] QCoro::Task<> lerUnit(QString code);
    // The reading screen's variant: a confirmed code goes to lerUnit, no server on the way.
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString code) override { return lerUnit(std::move(code)); }
    void falhar(const QString &inicio, const QString &motivo);

    UiPort *m_ui;
    SeletorDeArquivos *m_arquivos;
    AcaoOcupada *m_acao;
    TelaDeLeitura *m_tela;
    QString m_observacao;
    QStringList m_units;
    std::optional<xlsx::PastaDeTrabalho> m_planilha;
};

} // namespace dromik
