import { defaultOptions } from "../standins/server/options";
import { startStandin } from "../standins/server/server";
import { AppSession } from "./native/webDriver";
const standin = await startStandin({ ...defaultOptions(), tokenTtlSeconds: 2 }, { log: (l: string) => console.log("standin:", l) });
const app = await AppSession.start({ env: { QUVO_API_BASE: standin.url, QUVO_API_BASE_2: `${standin.url}/second`, QUVO_WEBVIEW_CONSOLE: "1" } });
await app.execute("location.assign('/signin'); return true;");
await new Promise((r) => setTimeout(r, 2000));
await app.execute("location.assign('/auth/callback?token=bogus'); return true;");
for (let i = 0; i < 6; i++) {
  await new Promise((r) => setTimeout(r, 1000));
  console.log(await app.execute("return location.pathname + location.search + ' | ' + document.body.innerText.slice(0, 300)"));
}
console.log(app.log.slice(-30).join("\n"));
await app.stop(); await standin.close();
