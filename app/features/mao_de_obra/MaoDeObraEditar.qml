import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// The edit page of a worker in use: its R.E, start and end, sent with "CONFIRMAR", or the worker removed
// with "DELETAR". The labels are the same in every language. The fields and the edit are the labour model's.
TelaFeature {
    id: tela

    // The process's, unless a page hands another.
    property MaoDeObraModel modelo: MaoDeObraModel
    readonly property MaoDeObraEdicao edicao: modelo.edicao

    objectName: "MaoDeObraEditar"
    titulo: "EDITAR "
    envio: modelo.envio

    Component.onCompleted: edicao.initEdicao()
    Component.onDestruction: edicao.edicaoFechada()

    FormCard {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.86

        Input {
            objectName: "reEditado"
            Layout.fillWidth: true
            label: "R.E/CPF"
            text: tela.edicao.reEditado
            onTextEdited: texto => tela.edicao.setEditadoRe(texto)
        }

        Input {
            objectName: "dataInicioEditada"
            Layout.fillWidth: true
            label: "Data de início"
            readOnly: true
            suffixIcon: "calendar_today"
            text: tela.edicao.dataInicioEditada
            onTapped: tela.edicao.escolherDataInicioEditada()
        }

        Input {
            objectName: "horaInicioEditada"
            Layout.fillWidth: true
            label: "Tempo Início"
            readOnly: true
            suffixIcon: "schedule"
            text: tela.edicao.horaInicioEditada
            onTapped: tela.edicao.escolherHoraInicioEditada()
        }

        Input {
            objectName: "dataFimEditada"
            Layout.fillWidth: true
            label: "Data Fim"
            readOnly: true
            suffixIcon: "calendar_today"
            text: tela.edicao.dataFimEditada
            onTapped: tela.edicao.escolherDataFimEditada()
        }

        Input {
            objectName: "horaFimEditada"
            Layout.fillWidth: true
            label: "Tempo Fim"
            readOnly: true
            suffixIcon: "schedule"
            text: tela.edicao.horaFimEditada
            onTapped: tela.edicao.escolherHoraFimEditada()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12

            CustomBackButton {
                objectName: "voltarDaEdicao"
                onClicked: tela.edicao.voltarDaEdicao()
            }

            Item {
                Layout.fillWidth: true
            }

            // Narrower than their usual 160 where the card is, never narrower than their words.
            BotaoConfirmar {
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.minimumWidth: implicitContentWidth + leftPadding + rightPadding
                text: carregando ? "" : "CONFIRMAR"
                Accessible.name: "CONFIRMAR"
                carregando: tela.modelo.processando
                onClicked: tela.edicao.confirmarEdicao()
            }

            BotaoConfirmar {
                objectName: "deletar"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.minimumWidth: implicitContentWidth + leftPadding + rightPadding
                text: carregando ? "" : "DELETAR"
                Accessible.name: "DELETAR"
                carregando: tela.modelo.processando
                onClicked: tela.edicao.deletarEdicao()
            }
        }
    }
}
