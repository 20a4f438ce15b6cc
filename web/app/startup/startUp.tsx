// What runs once when the page's script loads, in the order the hosts rely on. Nothing the shell is
// asked here holds up rendering, and any of it failing leaves the page running without it.
import { StrictMode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { createBrowserRouter } from "react-router";
import { configureApiBases, configurePlaidHost } from "../../api";
import { applyDocumentLocale, currentLocale } from "../../i18n";
import { reportDropped, reportRecoveredRender } from "../../logging";
import { hostSettings, isNativeHost } from "../../native";
import { App } from "../App";
import { signalAppReady } from "../appReady";
import { followAppLinks } from "../links";
import { handLastResortTexts } from "../notices";
import { claimOncePerProcess } from "../oncePerProcess";
import { appRoutes, pageRoutes, testPageRoutes } from "../routes";
import { settleNavigation } from "../settleNavigation";
import { isTestBuild } from "../testBuild";
import { installUpdate } from "./installUpdate";
import { takeShellHead } from "./shellHead";

function blockContextMenu(event: Event): void {
  event.preventDefault();
}

export function startUp(container: HTMLElement): Root {
  const settings = hostSettings();
  configureApiBases({ main: settings.apiBase, second: settings.apiBase2, modelHub: settings.modelHub });
  configurePlaidHost(settings.plaidHost);
  applyDocumentLocale(currentLocale());
  handLastResortTexts(currentLocale());
  document.addEventListener("contextmenu", blockContextMenu);
  const isNative = isNativeHost();
  signalAppReady();

  const router = createBrowserRouter(appRoutes(isNative, [...pageRoutes, ...(isTestBuild ? testPageRoutes : [])]));
  const shellHead = takeShellHead(document.head);
  const root = createRoot(container, {
    // A render that failed and then succeeded when React tried again leaves a working page: logged only.
    onRecoverableError: reportRecoveredRender,
    // A failure past every boundary takes the tree down; reported once that is done, so that the page
    // shell's last-resort screen finds the app gone and says what happened.
    onUncaughtError: (error) => setTimeout(() => window.reportError(error), 0),
  });
  root.render(
    <StrictMode>
      <App router={router} shellHead={shellHead} />
    </StrictMode>,
  );

  if (isNative) {
    followAppLinks((path) => settleNavigation(router.navigate(path)));
    // One update check per process: a page reload would otherwise download the same update again.
    if (claimOncePerProcess("update-check")) installUpdate().catch(reportDropped("startUp: installUpdate"));
  }
  return root;
}
