// Frames per second of the orb in the real app window, printed for `make bench`.
import { AppSession } from "../native/webDriver";

const app = await AppSession.start({ env: { QUVO_TEST_PAGES: "1" } });
try {
  await app.execute("location.href = '/__test/orb'; return true;");
  await app.waitFor(async () => (await app.execute<boolean>("return !!document.querySelector('canvas')")) || undefined, "the orb");
  const fps = await app.executeAsync<number>(
    `const done = arguments[0];
     let frames = 0;
     const start = performance.now();
     const tick = () => {
       frames++;
       if (performance.now() - start < 5000) requestAnimationFrame(tick);
       else done(frames / ((performance.now() - start) / 1000));
     };
     requestAnimationFrame(tick);`,
  );
  console.log(`orb frames per second in the app window (software GL): ${fps.toFixed(1)}`);
} finally {
  await app.stop();
}
