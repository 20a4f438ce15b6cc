// What other folders may use of the wallet pages: the route components, for the route table.
export { default } from "./WalletPage";
