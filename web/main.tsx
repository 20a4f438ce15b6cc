// Entry of the front end: starts the application in the page shell's root element.
import "./firstScriptMark";
import "./styles.css";
import { startUp } from "./app";
import { installLocalModelTestHook } from "./localModel";
import { installMemoryTestHook } from "./memory";
import { installTalkTestHook } from "./talk";

installMemoryTestHook();
installTalkTestHook();
installLocalModelTestHook();

const root = document.getElementById("root");
if (root) startUp(root);
