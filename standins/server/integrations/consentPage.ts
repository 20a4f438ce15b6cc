// A provider's consent page as the stand-in plays it: what the app asks for, "Agree" (back with a
// one-time code) and "Decline" (back with the error providers send).
import { escapeHtml, htmlPage } from "../http/html";
import type { Reply } from "../http/replies";
import type { PlayedProvider } from "./providers";
import { echoedState, withQuery } from "./returnAddress";

// The app's `state` goes back exactly as it came (and not at all when none came), as providers do.
export function consentPage(provider: PlayedProvider, returnTo: string, state: string | null, code: string): Reply {
  const agree = withQuery(returnTo, { code, ...echoedState(state) });
  const decline = withQuery(returnTo, { error: "access_denied", ...echoedState(state) });
  const asks = provider.asks.map((ask) => `<li>${escapeHtml(ask)}</li>`).join("");
  return htmlPage(
    `Sign in with ${provider.name}`,
    `<h1>${escapeHtml(provider.name)}</h1>
<p><strong>Quvo</strong> would like to:</p><ul>${asks}</ul>
<div class="actions"><a class="decline" href="${escapeHtml(decline)}">Decline</a><a class="agree" href="${escapeHtml(agree)}">Agree</a></div>
<p class="note">This consent page is played by the local stand-in; no account leaves this machine.</p>`,
  );
}

export function unknownConsent(): Reply {
  return htmlPage(
    "Authorization request not found",
    `<h1>Authorization request not found</h1><p>This request is unknown or has expired. Start again from Quvo's connections page.</p>`,
    400,
  );
}
