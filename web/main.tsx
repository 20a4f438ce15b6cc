// Entry of the front end: starts the application in the page shell's root element.
import "./firstScriptMark";
import "./styles.css";
import { isTestBuild, startUp } from "./app";
import { currentLocale, loadTable } from "./i18n";
import { installLocalModelTestHook } from "./talk/inference";
import { installMemoryTestHook } from "./memory";
import { reportDropped } from "./logging";
import { installTalkTestHook } from "./talk";

// The hooks the end-to-end checks drive the real stores and sessions through: the test build only.
if (isTestBuild) {
  installMemoryTestHook();
  installTalkTestHook();
  installLocalModelTestHook();
}

// The active locale's texts come before the first render, so nothing shows in English first; should
// their chunk fail to load, the page still starts, showing the texts' keys. A failing start-up is left
// to reject, so the page's error screen shows it.
const root = document.getElementById("root");
if (root) void loadTable(currentLocale()).catch(reportDropped("main: loadTable")).then(() => startUp(root));
