// Leaves for a provider's own page (consent, Plaid's Link): the desktop's browser in the app, whose
// window stays on its own pages; the page itself in a browser, which the provider sends back here.
import { openExternal } from "../../native";
import { returnsThroughAppLink } from "../../platform";

export function openProviderSite(address: string): void {
  if (returnsThroughAppLink()) openExternal(address);
  else if (/^https?:$/.test(new URL(address).protocol)) window.location.assign(address);
}
