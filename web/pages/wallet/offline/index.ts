// The offline-payment simulator: parties, purses, signed notes paid offline and reconciled.
export { OfflineSimulator } from "./OfflineSimulator";
