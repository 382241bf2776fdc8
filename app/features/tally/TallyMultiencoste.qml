import Dromik
import Dromik.Tally

// The multi-berth rail tally's hub: its four screens take the trip alone.
HubTally {
    objectName: "TallyMultiencoste"
    titulo: L.t("TALLY MULTIENCOSTE", "TALLY MULTIATRAQUE", "TALLY MULTI-BERTHING")
    hub: TallyModel.Multiencoste
    rotuloTipoViagem: L.t("Tipo Viagem", "Tipo Viaje", "Trip Type")
}
