// Marks when the page's first script ran; imported first by the entry, read by the start-up benchmark.
performance.mark("quvo:first-script");
