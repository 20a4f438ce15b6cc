// The top-up provider's page as the stand-in shows it: where a card top-up would be taken, with the
// wallet it would fund. No card is charged here.
import type { RequestContext } from "../http/context";
import type { Reply } from "../http/replies";

const escapes: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };
const escapeHtml = (text: string) => text.replace(/[&<>"']/g, (character) => escapes[character] ?? character);

export function onrampPage(ctx: RequestContext): Reply {
  const address = escapeHtml(ctx.query.get("address") ?? "");
  const network = escapeHtml(ctx.query.get("network") ?? "");
  const body = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Add money — local stand-in</title></head>
<body style="font-family:system-ui,sans-serif;max-width:480px;margin:48px auto;padding:0 16px">
<h1>Add money to your wallet</h1>
<p>This is the local stand-in of the top-up provider. A real top-up takes your card here and sends USDC to:</p>
<p><code>${address}</code> on <strong>${network}</strong></p>
<p>Nothing is charged and nothing is sent from this page.</p>
</body></html>`;
  return { status: 200, headers: { "Content-Type": "text/html; charset=utf-8" }, body };
}
