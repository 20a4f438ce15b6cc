// A "quvo:" link the desktop hands the app, as its registered handler does: a second launch with the
// link, which passes it to the running app and ends.
import { spawn } from "node:child_process";
import { kAppUnderTest } from "./launchApp";
import { appEnvironment } from "./webDriver";

/** Answers the second launch's exit status. */
export function handToApp(home: string, link: string): Promise<number | null> {
  return new Promise((resolve, reject) => {
    const child = spawn(kAppUnderTest.binary, [link], { env: { ...process.env, ...appEnvironment(home) }, stdio: "ignore" });
    child.once("error", reject);
    child.once("exit", resolve);
  });
}
