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
  const batches = await app.executeAsync<number[]>(
    `const done = arguments[0];
     (async () => {
       const perCall = [];
       for (let b = 0; b < 15; b++) {
         const t = performance.now();
         for (let i = 0; i < 40; i++)
           await window.__QUVO_IPC__.invoke("plugin:event|emit", { event: "bench", payload: i });
         perCall.push((performance.now() - t) / 40);
       }
       done(perCall);
     })();`,
  );
  console.log(`inline invoke round trip: median ${median(batches).toFixed(3)} ms (15 batches of 40 calls)`);

  await new Promise((r) => setTimeout(r, 3000));
  console.log(`resident memory, app and its web processes, idle: ${treeResidentMiB(pid).toFixed(1)} MiB`);
} finally {
  await app.stop();
}
