// The staff console's cash tab: the ledger balance and the actions on it (send, request, add money,
// cash out, disburse).
export { ConsoleCash } from "./ConsoleCash";
