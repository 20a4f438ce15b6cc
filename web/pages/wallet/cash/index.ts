// The cash wallet tab: the user's own wallet, its setup through the provider's SDK, sending,
// receiving and the activity.
export { CashTab } from "./CashTab";
