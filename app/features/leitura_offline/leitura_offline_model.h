#pragma once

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
class LeituraOfflineModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY observacaoChanged)
    Q_PROPERTY(QStringList units READ units NOTIFY unitsChanged)

public:
    static constexpr int tamanhoUnit = 30;
    static constexpr int tamanhoObservacao = 32;
    // More codes than a clerk reads in a shift by far: a larger file is not a reading.
    static constexpr int maximoDeCodigos = 100'000;
    static constexpr qint64 maximoBytesDoArquivo = 64LL * 1024 * 1024;
    static inline const QString folha = QStringLiteral("Plan1");
    static inline const QString nomeSugerido = QStringLiteral("leitura_offline.xlsx");
    static inline const QString modelo = QStringLiteral(":/Dromik/LeituraOffline/planilha.xlsx");

    explicit LeituraOfflineModel(QObject *parent = nullptr);
    explicit LeituraOfflineModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] QString unit() const { return m_unit; }
    // Cut to 30 characters, whatever they are (a line break counts).
    void setUnit(const QString &unit);
    [[nodiscard]] QString observacao() const { return m_observacao; }
    // Cut to 32 characters.
    void setObservacao(const QString &observacao);
    [[nodiscard]] QStringList units() const { return m_units; }
    void setUnits(const QStringList &units);
    // The workbook saves write into: the template, or the last file loaded; none when the template failed.
    [[nodiscard]] const std::optional<xlsx::PastaDeTrabalho> &planilha() const { return m_planilha; }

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
    void unitChanged();
    void observacaoChanged();
    void unitsChanged();

private:
    void iniciarArquivo();
    void falhar(const QString &inicio, const QString &motivo);

    UiPort *m_ui;
    SeletorDeArquivos *m_arquivos;
    AcaoOcupada *m_acao;
    QString m_unit;
    QString m_observacao;
    QStringList m_units;
    std::optional<xlsx::PastaDeTrabalho> m_planilha;
};

} // namespace dromik
