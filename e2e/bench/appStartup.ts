// Start-up, memory and call round trips of the real app, printed for `make bench`.
import { AppSession, appBinary } from "../native/webDriver";
import { kFirstScriptAtScript, median } from "./figures";
import { findProcess, startedAtMs, treeResidentMiB } from "./processes";

const app = await AppSession.start();
try {
  const pid = findProcess(appBinary);
  if (!pid) throw new Error("the app's process was not found");
  const firstScript = await app.execute<number>(kFirstScriptAtScript);
  console.log(`start to first script: ${(firstScript - startedAtMs(pid)).toFixed(0)} ms (process start resolution 10 ms)`);

  // The page's clock is coarse, so each sample times a batch of sequential calls.
  const perCall = (command: string, args: Record<string, unknown>) =>
    app.executeAsync<number[]>(
      `const [command, args, done] = arguments;
       (async () => {
         const samples = [];
         for (let b = 0; b < 15; b++) {
           const t = performance.now();
           for (let i = 0; i < 40; i++) await window.__QUVO_IPC__.invoke(command, args);
           samples.push((performance.now() - t) / 40);
         }
         done(samples);
       })();`,
      command,
      args,
    );
  // An inline command answered on the main thread, and a task command with no work of its own.
  const inline = await perCall("get_capture_status", {});
  console.log(`inline invoke round trip: median ${median(inline).toFixed(3)} ms (15 batches of 40 calls)`);
  const task = await perCall("stop_speech", {});
  console.log(`task invoke round trip: median ${median(task).toFixed(3)} ms (15 batches of 40 calls)`);

  await new Promise((r) => setTimeout(r, 3000));
  console.log(`resident memory, app and its web processes, idle: ${treeResidentMiB(pid).toFixed(1)} MiB`);
} finally {
  await app.stop();
}
