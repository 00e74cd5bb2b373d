// Serial port numbers and line settings.
#include <gtest/gtest.h>

#include "buslink/port_table.h"
#include "fixtures/fake_programmer.h"

TEST(PortTable, AddedPortsGetTheNextNumbers) {
  // Numbers count from 1 and the table may already hold ports, so the expected values build on its
  // current size: with 2 ports present, the new ones get 3 and 4.
  const int before = static_cast<int>(port_table::ports().size());
  EXPECT_EQ(port_table::addPort("/dev/pts/fake-a"), before + 1);
  EXPECT_EQ(port_table::addPort("/dev/pts/fake-b"), before + 2);
  EXPECT_EQ(port_table::addPort("/dev/pts/fake-a"), before + 1);  // once only
  EXPECT_EQ(port_table::portPath(before + 2), "/dev/pts/fake-b");
  // Numbers just outside the table, 0 and one past the last, give an empty path.
  EXPECT_EQ(port_table::portPath(0), "");
  EXPECT_EQ(port_table::portPath(before + 3), "");
}

TEST(PortTable, OpensAPortWithItsLineSettings) {
  FakeProgrammer fake;
  const int n = port_table::addPort(fake.openPty());
  QSerialPort port;
  ASSERT_TRUE(port_table::open(port, n));
  EXPECT_EQ(port.baudRate(), 19200);
  EXPECT_EQ(port.parity(), QSerialPort::NoParity);
  EXPECT_EQ(port.dataBits(), QSerialPort::Data8);
  EXPECT_EQ(port.stopBits(), QSerialPort::OneStop);
  // Blanks after the commas are accepted.
  EXPECT_TRUE(port_table::applySettings(port, "1000000, N, 8, 1"));
  EXPECT_EQ(port.baudRate(), 1000000);

  // Each string breaks one rule: empty, fields missing, speed not a number, unknown parity, 9 data
  // bits, 3 stop bits.
  for (const char* bad : {"", "19200", "fast,N,8,1", "19200,X,8,1", "19200,N,9,1", "19200,N,8,3"})
    EXPECT_FALSE(port_table::applySettings(port, bad)) << bad;
  QSerialPort other;
  EXPECT_FALSE(port_table::open(other, 0));
}
