import Dromik
import Dromik.Tally

// The single-berth rail tally's hub.
HubTally {
    objectName: "Tally"
    titulo: "TALLY"
}
