// The wallet area: the provider's cash wallet, identity credentials and connections, the waiting list,
// the top-up page and the provider's SDK as a module the page can load.
import { readFileSync } from "node:fs";
import path from "node:path";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { circleWalletRoutes, walletSdkRoutes } from "./circleWallet";
import { identityRoutes } from "./identity";
import { onrampPage } from "./onrampPage";
import { waitlistRoutes } from "./waitlist";

const sdkSource = readFileSync(path.join(import.meta.dirname, "walletSdk.js"));

export function walletRoutes(services: Services): Route[] {
  return [
    ...circleWalletRoutes(services),
    ...identityRoutes(services),
    ...waitlistRoutes(services),
    { method: "GET", path: "/onramp", handle: onrampPage },
  ];
}

/** Mounted under the stand-in's own prefix ("/__standin/wallet-sdk.js"). */
export function walletSdkFiles(services: Services): Route[] {
  return [
    {
      method: "GET",
      path: "/wallet-sdk.js",
      handle: () => ({ status: 200, headers: { "Content-Type": "text/javascript; charset=utf-8", "Cache-Control": "no-store" }, body: sdkSource }),
    },
    ...walletSdkRoutes(services),
  ];
}
