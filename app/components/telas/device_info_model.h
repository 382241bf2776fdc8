#pragma once

#include "api/api.h"
#include "servicos.h"
#include "utils/guarda_resposta.h"

#include <QAbstractListModel>
#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

// The support dialog behind the flavor ribbon: which flavor and build run on what computer, and whether
// the back-end services answer and how fast. The rows are the results of the nine service checks.
class DeviceInfoModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString flavorName READ flavorName CONSTANT)
    Q_PROPERTY(QString buildMode READ buildMode CONSTANT)
    Q_PROPERTY(bool deviceAvailable READ deviceAvailable NOTIFY deviceChanged)
    Q_PROPERTY(QString computerName READ computerName NOTIFY deviceChanged)
    Q_PROPERTY(int processorCores READ processorCores NOTIFY deviceChanged)
    Q_PROPERTY(int memoryMegabytes READ memoryMegabytes NOTIFY deviceChanged)
    // True from the start of a round of checks until its rows are all in.
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    enum Role { LabelRole = Qt::UserRole + 1, ResultTextRole, ResultColorRole, SucceededRole };

    // A monotonic time in microseconds; tests script it.
    using Relogio = std::function<qint64()>;

    // The process's services, the configuration's addresses and the steady clock.
    explicit DeviceInfoModel(QObject *parent = nullptr);
    // The services' client gives the session token at each check; only the login base and the checked
    // bases are used.
    DeviceInfoModel(const Servicos &servicos, Api::Enderecos enderecos, Relogio relogio, QObject *parent = nullptr);

    [[nodiscard]] QString flavorName() const;
    [[nodiscard]] static QString buildMode(); // "RELEASE" or "DEBUG"
    [[nodiscard]] bool deviceAvailable() const { return m_deviceAvailable; }
    [[nodiscard]] QString computerName() const { return m_computerName; }
    [[nodiscard]] int processorCores() const { return m_processorCores; }
    [[nodiscard]] int memoryMegabytes() const { return m_memoryMegabytes; }
    [[nodiscard]] bool checking() const { return m_checking; }

    // Reads the device, then checks the services one after another. A new call starts both anew; the rows
    // already shown stay until the new round has finished, and the older round's answers are dropped.
    Q_INVOKABLE void iniciar();

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The colour of a check that took `milliseconds`.
    [[nodiscard]] static QColor corDoTempo(qint64 milliseconds);
    // A base address as a row label: every ":" and "/" removed.
    [[nodiscard]] static QString rotuloDoEndereco(const QString &endereco);

Q_SIGNALS:
    void deviceChanged();
    void checkingChanged();

private:
    struct Linha {
        QString rotulo;
        QString texto;
        QColor cor;
        bool sucesso = false;
    };
    struct Medida {
        bool sucesso = false;
        qint64 milissegundos = 0;
    };

    [[nodiscard]] QCoro::Task<> doIniciar(); // one round of checks
    // One GET on a network client of its own, timed from sending to the answer. Touches no model.
    [[nodiscard]] static QCoro::Task<Medida> medir(Api *api, Relogio relogio, QString base, QString caminho);
    [[nodiscard]] static Linha linha(QString rotulo, const Medida &medida, const QString &textoDeErro);

    Api &m_api;
    Api::Enderecos m_enderecos;
    Relogio m_relogio;
    bool m_deviceAvailable = false;
    QString m_computerName;
    int m_processorCores = 0;
    int m_memoryMegabytes = 0;
    bool m_checking = false;
    GeracaoEscolha m_rodada; // a round replaced by a newer one shows nothing
    QList<Linha> m_linhas;
};

} // namespace dromik
