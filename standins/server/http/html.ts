// The few HTML pages the stand-in plays for outside sites (a provider's consent page, Plaid's Link
// page): a plain document whose interpolated texts are always escaped.
import type { Reply } from "./replies";

export function escapeHtml(text: string): string {
  return text
    .replaceAll("&", "&amp;")
    .replaceAll("<", "&lt;")
    .replaceAll(">", "&gt;")
    .replaceAll('"', "&quot;")
    .replaceAll("'", "&#39;");
}

/** `body` is markup the caller built with escapeHtml around every outside text. */
export function htmlPage(title: string, body: string, status = 200): Reply {
  const document = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<style>
body{font-family:system-ui,sans-serif;background:#f4f4f5;color:#18181b;display:flex;justify-content:center;padding:48px 16px;margin:0}
main{background:#fff;border-radius:16px;box-shadow:0 1px 3px #0002;max-width:420px;width:100%;padding:32px}
h1{font-size:20px;margin:0 0 8px}p,li{font-size:14px;line-height:1.5;color:#3f3f46}
.actions{display:flex;gap:12px;margin-top:24px}
.actions a{flex:1;text-align:center;padding:10px 16px;border-radius:999px;text-decoration:none;font-weight:600}
.agree{background:#18181b;color:#fff}.decline{border:1px solid #d4d4d8;color:#18181b}
.note{font-size:12px;color:#71717a;margin-top:24px}
</style></head><body><main>${body}</main></body></html>`;
  return { status, headers: { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" }, body: document };
}
