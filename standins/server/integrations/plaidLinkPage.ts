// Plaid's hosted Link page as the stand-in plays it: one sandbox bank with its accounts, and
// "Continue" back to the app's return route with a public token.
import { escapeHtml, htmlPage } from "../http/html";
import type { Reply } from "../http/replies";
import { echoedState, withQuery } from "./returnAddress";

export const kStandinBank = { name: "Stand-in Community Bank", accounts: [
  { name: "Everyday Checking", mask: "0417", type: "depository" },
  { name: "Rainy Day Savings", mask: "2290", type: "depository" },
] };

export function plaidLinkPage(redirectUri: string, publicToken: string, state: string | null): Reply {
  const accounts = kStandinBank.accounts.map((account) => `<li>${escapeHtml(account.name)} ••${escapeHtml(account.mask)}</li>`).join("");
  return htmlPage(
    "Plaid Link",
    `<h1>Link your bank</h1>
<p>Quvo uses Plaid to connect to <strong>${escapeHtml(kStandinBank.name)}</strong>. These accounts will be shared:</p><ul>${accounts}</ul>
<div class="actions"><a class="agree" href="${escapeHtml(withQuery(redirectUri, { public_token: publicToken, ...echoedState(state) }))}">Continue</a></div>
<p class="note">This Link page is played by the local stand-in; no bank is contacted.</p>`,
  );
}

export function refusedLink(reason: string): Reply {
  return htmlPage("Plaid Link", `<h1>Something went wrong</h1><p>${escapeHtml(reason)}</p>`, 400);
}
